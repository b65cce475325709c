// The page for students with other screens and eyes: in a narrow window and at 200 % and 400 %
// zoom no text is drawn under 9 pixels and every box fits the window; with the text spacing of
// WCAG 1.4.12 every field keeps its digits; the focus shows everywhere by an outline of 2 pixels
// at 3:1 or more, also in forced colours; field borders stand 3:1 against the bench; the focus
// has a place after New and after "Выйти"; a decode line longer than its field shows its start
// and tells its whole text.

import assert from 'node:assert/strict';

import {
    click, eachBrowser, fileMenu, fill, hidden, rowColour, shown, test, toolsMenu, valueOf,
} from './support.mjs';

const ReadablePx = 9;
// Firefox places boxes in sixtieths of a pixel, so a scale drawn exactly at 9 pixels may measure a hair under.
const LayoutSlack = 0.02;

// A window 320 pixels wide (WCAG's reflow width), and 1280 x 1024 at 200 % and at 400 % zoom.
const Sizes = {
    '320 px': { width: 320, height: 568, deviceScaleFactor: 1 },
    '200 %': { width: 640, height: 512, deviceScaleFactor: 2 },
    '400 %': { width: 320, height: 256, deviceScaleFactor: 4 },
};

// The text spacing a reader may set, as WCAG 1.4.12 lists it.
const TextSpacing = `* {
    line-height: 1.5 !important;
    letter-spacing: 0.12em !important;
    word-spacing: 0.16em !important;
}
p { margin-bottom: 2em !important; }`;

// The smallest text on the page as drawn, in CSS pixels: each element's font size times the
// scale the bench is drawn at.
function smallestText() {
    const bench = document.getElementById('Bench');
    const scale = bench.getBoundingClientRect().width / bench.offsetWidth;
    let smallest = Infinity;
    for (const element of document.querySelectorAll('body *')) {
        const text = element instanceof HTMLInputElement
            ? element.value
            : [...element.childNodes].filter(n => n.nodeType === Node.TEXT_NODE).map(n => n.textContent).join('');
        if (!text.trim() || element.closest('[hidden], .unseen') || !element.checkVisibility())
            continue;
        const size = parseFloat(getComputedStyle(element).fontSize) * (bench.contains(element) ? scale : 1);
        smallest = Math.min(smallest, size);
    }
    return smallest;
}

// The box `id` as drawn, against the window.
function boxInWindow(id) {
    const box = document.getElementById(id).getBoundingClientRect();
    return { left: box.left, right: box.right, width: innerWidth };
}

// Every field (but the decode lines) whose digits the field cuts: the ink of its text, the
// letter spacing after each character but the last, against the room inside its border and
// padding.
function clippedFields() {
    const canvas = document.createElement('canvas').getContext('2d');
    const clipped = [];
    for (const field of document.querySelectorAll('#Form1 input:not(.long)')) {
        const style = getComputedStyle(field);
        canvas.font = `${style.fontSize} ${style.fontFamily}`;
        const text = field.value;
        const spacing = parseFloat(style.letterSpacing) || 0;
        const ink = canvas.measureText(text.slice(0, -1)).width + (text.length - 1) * spacing
            + canvas.measureText(text.slice(-1)).actualBoundingBoxRight;
        const room = field.offsetWidth - ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth']
            .reduce((sum, side) => sum + parseFloat(style[side]), 0);
        if (ink > room)
            clipped.push(`${field.id} "${text}": ${ink.toFixed(2)} > ${room}`);
    }
    return clipped;
}

// The contrast ratio of two CSS colours "rgb(r, g, b)", as WCAG defines it.
function contrast(first, second) {
    const luminance = colour => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map(c => {
            const v = Number(c) / 255;
            return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// The outline of the element that has the focus, and the colours it must stand out against: its
// own background and the bench's.
function focusOutline() {
    const element = document.activeElement;
    const style = getComputedStyle(element.closest('.grid') ?? element);
    let behind = element;
    while (behind && getComputedStyle(behind).backgroundColor === 'rgba(0, 0, 0, 0)')
        behind = behind.parentElement;
    return {
        id: element.id || element.textContent,
        style: style.outlineStyle,
        width: parseFloat(style.outlineWidth),
        colour: style.outlineColor,
        against: [getComputedStyle(behind ?? document.body).backgroundColor, getComputedStyle(document.body).backgroundColor],
    };
}

function assertShowsFocus(outline, where) {
    assert.equal(outline.style, 'solid', `${where}: ${outline.id}`);
    assert.ok(outline.width >= 2, `${where}: ${outline.id} ${outline.width} px`);
    for (const colour of outline.against)
        assert.ok(contrast(outline.colour, colour) >= 3, `${where}: ${outline.id} ${outline.colour} on ${colour}`);
}

eachBrowser(bench => {
    test('in a narrow window and at 200 % and 400 % no text is under 9 px and every box fits', async t => {
        for (const [size, viewport] of Object.entries(Sizes)) {
            const page = await bench.open(t, '?download', viewport);
            const smallest = await page.evaluate(smallestText);
            assert.ok(smallest >= ReadablePx - LayoutSlack, `${size}: text of ${smallest} px`);
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth > innerWidth), `${size}: it scrolls`);

            const fits = async id => {
                await shown(page, id);
                const { left, right, width } = await page.evaluate(boxInWindow, id);
                assert.ok(left >= 0 && right <= width, `${size}: ${id} from ${left} to ${right} of ${width}`);
                await page.keyboard.press('Escape');
                await hidden(page, id);
            };
            await toolsMenu(page, 'mnuExampleMultiply');
            await fits('InfoDialog');
            await fileMenu(page, 'mnuNew');
            await fits('ConfirmDialog');
            await fileMenu(page, 'mnuSaveAs');
            await fits('SaveDialog1');
            await fill(page, 'Edit1', 'x');
            await click(page, 'Button2');
            await fits('ErrorDialog');
        }
    });

    test('no field cuts its digits with the text spacing of WCAG 1.4.12', async t => {
        for (const address of ['', '?lang=en']) {
            const page = await bench.open(t, address);
            await page.addStyleTag({ content: TextSpacing });
            await page.evaluate(() => document.fonts.ready);
            assert.deepEqual(await page.evaluate(clippedFields), [], address || 'Russian');
            await click(page, 'Button5'); // the widest texts: flags "16" and the like do not arise here, digits do
            assert.deepEqual(await page.evaluate(clippedFields), [], `${address || 'Russian'}, after a step`);
        }
    });

    test('the focus shows by 2 px at 3:1 on fields, buttons, grids, the menu and boxes; borders stand 3:1', async t => {
        const page = await bench.open(t, '?download');
        const border = await page.$eval('#Edit1', field => getComputedStyle(field).borderTopColor);
        const face = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
        assert.ok(contrast(border, face) >= 3, `field border ${border} on ${face}`);
        assert.ok(contrast(border, 'rgb(255, 255, 255)') >= 3, `field border ${border} on the field`);

        await page.focus('#Edit1');
        assertShowsFocus(await page.evaluate(focusOutline), 'a field');
        await click(page, 'Button5'); // the rows of the marker: the focus shows on yellow too
        await page.focus('#Edit9');
        assertShowsFocus(await page.evaluate(focusOutline), 'a yellow field');
        await page.focus('#Edit164');
        for (const where of ['the grid', 'the next grid']) {
            await page.keyboard.press('Tab');
            assertShowsFocus(await page.evaluate(focusOutline), where);
        }
        await page.focus('#ZStRegEdit');
        await page.keyboard.press('Tab');
        assertShowsFocus(await page.evaluate(focusOutline), 'a button');
        await page.keyboard.press('Alt');
        assertShowsFocus(await page.evaluate(focusOutline), 'the menu bar after Alt');
        await page.keyboard.press('ArrowDown');
        assertShowsFocus(await page.evaluate(focusOutline), 'a menu item');
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        await fileMenu(page, 'mnuSaveAs');
        await shown(page, 'SaveDialog1');
        await page.keyboard.press('Tab');
        assertShowsFocus(await page.evaluate(focusOutline), 'a box\'s button');
    });

    test('the focus goes to the bench after New and to the end of the session after "Выйти"', async t => {
        const page = await bench.open(t);
        assert.ok(await page.evaluate(() => document.activeElement === document.body), 'nothing has it at start-up');
        await fileMenu(page, 'mnuNew');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1', 'by the mouse');

        const keyboard = await bench.open(t);
        await keyboard.keyboard.press('F10');
        await keyboard.keyboard.press('Enter');
        assert.equal(await keyboard.evaluate(() => document.activeElement.id), 'Edit1', 'by the keyboard');
        await fileMenu(keyboard, 'mnuClose');
        await shown(keyboard, 'Ended');
        assert.ok(await keyboard.evaluate(() => document.activeElement.matches('#Ended h2')));
    });

    test('a decode line longer than its field shows its start and tells its whole text', async t => {
        const page = await bench.open(t);
        // Word 0: F/2 into RON(B) and RQ, operands RON(A) and RON(B), S-R-1+CO, Jsnc4.
        for (const [field, text] of [['Edit4', '0001'], ['Edit5', '0001'], ['Edit6', '0100'], ['Edit7', '1011']])
            await fill(page, field, text);
        await click(page, 'Button2');
        const line = await page.$eval('#Edit149', field => ({
            text: field.value,
            wider: field.scrollWidth > field.clientWidth,
            scrolled: field.scrollLeft,
            title: field.title,
            description: field.getAttribute('aria-description'),
        }));
        assert.ok(line.wider, `"${line.text}" is longer than its field`);
        assert.equal(line.scrolled, 0, 'the start shows');
        assert.equal(line.title, line.text);
        assert.equal(line.description, line.text);
        await fill(page, 'Edit149', 'typed');
        assert.equal(await page.$eval('#Edit149', field => field.title), 'typed');
        assert.equal(await valueOf(page, 'Edit150'), await page.$eval('#Edit150', field => field.title));
    });
});

// Forced colours, as Chromium emulates them: the system's colours for the focus, and the rows of
// the marker keep their two colours.
eachBrowser(bench => {
    test('in forced colours the focus shows and the marked rows keep their colours', async t => {
        const page = await bench.open(t);
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
        await click(page, 'Button5');
        assert.equal(await rowColour(page, 0), 'rgb(192, 220, 192)');
        assert.equal(await rowColour(page, 1), 'rgb(255, 255, 0)');
        assert.notEqual(await rowColour(page, 2), 'rgb(255, 255, 0)');
        await page.focus('#Edit20');
        const outline = await page.evaluate(focusOutline);
        assert.equal(outline.style, 'solid');
        assert.ok(outline.width >= 2);
        assert.ok(contrast(outline.colour, outline.against[1]) >= 3, `${outline.colour} on ${outline.against[1]}`);
    });
}, ['chromium']);
