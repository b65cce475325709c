// The bench looks the same on every system: the page brings its own font, so every field shows
// its four digits and every label, button and grid cell its whole text, in Russian and in
// English, even where the system has nothing but a wide font; browser zoom enlarges the bench.

import assert from 'node:assert/strict';
import { mkdtempSync, copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { eachBrowser, test } from './support.mjs';

// The browsers of this file see one font only, the wide DejaVu Sans.
const fonts = mkdtempSync(join(tmpdir(), 'ventrik-fonts-'));
mkdirSync(join(fonts, 'fonts'));
copyFileSync('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', join(fonts, 'fonts', 'DejaVuSans.ttf'));
writeFileSync(join(fonts, 'fonts.conf'), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>${join(fonts, 'fonts')}</dir><cachedir>${join(fonts, 'cache')}</cachedir></fontconfig>
`);
process.env.FONTCONFIG_FILE = join(fonts, 'fonts.conf');

const BenchWidth = 785;

// Every control whose text does not fit: fields by the width of their text in their font, labels
// by running into another control or out of the bench, everything else by its scroll width.
function cutTexts() {
    const canvas = document.createElement('canvas').getContext('2d');
    const cut = [];
    for (const field of document.querySelectorAll('#Form1 input')) {
        const style = getComputedStyle(field);
        canvas.font = `${style.fontSize} ${style.fontFamily}`;
        const room = field.offsetWidth - ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth']
            .reduce((sum, side) => sum + parseFloat(style[side]), 0);
        if (canvas.measureText(field.value).width > room)
            cut.push(`${field.id} "${field.value}"`);
    }
    for (const element of document.querySelectorAll('#Form1 button, #Form1 .label, #Form1 td, #Form1 th'))
        if (element.scrollWidth > element.clientWidth)
            cut.push(`"${element.textContent}"`);
    const client = document.getElementById('Form1').getBoundingClientRect();
    const controls = [...document.querySelectorAll('#Form1 > *')];
    for (const label of document.querySelectorAll('#Form1 .label')) {
        const drawn = label.getBoundingClientRect();
        if (drawn.right > client.right)
            cut.push(`"${label.textContent}" leaves the bench`);
        for (const other of controls) {
            const box = other.getBoundingClientRect();
            if (other !== label && drawn.left < box.right && box.left < drawn.right && drawn.top < box.bottom
                && box.top < drawn.bottom)
                cut.push(`"${label.textContent}" runs into ${other.id || `"${other.textContent}"`}`);
        }
    }
    return cut;
}

// What is cut on the page, once its own font is there, with every field at its widest: four
// digits, the widest digit.
async function cutOn(page) {
    await page.evaluate(() => document.fonts.ready);
    assert.ok(await page.evaluate(() => document.fonts.check('11px "Ventrik Bench"')), 'the page has its font');
    await page.$$eval('#Form1 input', fields => {
        for (const field of fields)
            if (/^[01]{4}$/.test(field.value))
                field.value = '0000';
    });
    return page.evaluate(cutTexts);
}

eachBrowser(bench => {
    test('no field, label, button or grid cell is cut with only a wide font on the system', async t => {
        for (const address of ['', '?lang=en'])
            assert.deepEqual(await cutOn(await bench.open(t, address)), [], address || 'Russian');
    });

    test('browser zoom enlarges the bench and the page scrolls; an unzoomed small window shrinks it', async t => {
        // 200 %: a window of 1024 x 768 device pixels is 512 x 384 CSS pixels.
        const zoomed = await bench.open(t, '', { width: 512, height: 384, deviceScaleFactor: 2 });
        assert.equal(await zoomed.$eval('#Form1', client => client.getBoundingClientRect().width), BenchWidth);
        assert.ok(await zoomed.evaluate(() => document.documentElement.scrollWidth > innerWidth), 'the page scrolls');

        const small = await bench.open(t, '', { width: 700, height: 700, deviceScaleFactor: 1 });
        assert.ok((await small.$eval('#Form1', client => client.getBoundingClientRect().width)) <= 700);
        assert.ok(await small.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'nothing to scroll');
    });
});
