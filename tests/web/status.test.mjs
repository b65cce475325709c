// What the page shows beside the trainer's bench: the status line (a live region) after each
// command, the cues of the fields a step changed and of the marked rows, also in forced colours,
// the focus on a field that failed to convert, and the keys from any field.

import assert from 'node:assert/strict';

import {
    click, cp1251, eachBrowser, fill, hidden, pressButton, programEdit, shown, test, valueOf,
} from './support.mjs';

const statusOf = page => page.$eval('#Status', status => status.textContent);
const focused = page => page.evaluate(() => document.activeElement.id);
// The fields that show the changed cue, by id.
const changedFields = page => page.$$eval('#Form1 input.changed', fields => fields.map(field => field.id).sort());
// Each row's cue: 'g' the word just executed, 'y' the word next, '.' none.
const cues = page => page.$$eval('.row-cue', rows =>
    rows.map(cue => ({ done: 'g', next: 'y' })[cue.dataset.cue] ?? '.').join(''));

// "изменено"
const Changed = cp1251('E8 E7 EC E5 ED E5 ED EE');

const FirstStep = 'Word 0: VS1Out = D AND 0 = 0000; C4=0 OVR=0 F3=0 Z=1, loaded into StReg; Jnxt: next word 1';

eachBrowser(bench => {
    test('the status line, a polite live region, tells each step and reset, and a repeated one again', async t => {
        const page = await bench.open(t, '?lang=en');
        const status = await page.$eval('#Status', status =>
            [status.getAttribute('role'), status.closest('#Bench') !== null, status.textContent]);
        assert.deepEqual(status, ['status', true, '']);
        await click(page, 'Button5');
        assert.equal(await statusOf(page), FirstStep);
        await click(page, 'Button3');
        assert.equal(await statusOf(page), 'Registers and flags reset, word 0 executes next');

        // The same sentence again changes the region's text, so that it is read again.
        await click(page, 'Button5');
        assert.equal(await statusOf(page), FirstStep);
        await click(page, 'Button3');
        await click(page, 'Button3');
        assert.equal(await statusOf(page), 'Registers and flags reset, word 0 executes next\u00a0');
        assert.equal(await focused(page), 'Button3', 'the focus stays where it was');
    });

    test('changed fields show their cue and are described as changed; the rows have cues too', async t => {
        const page = await bench.open(t);
        await click(page, 'Button5');
        assert.deepEqual(await changedFields(page),
            ['FlagsEdit', 'GFlagEdit', 'PCEdit', 'StRegEdit', 'VU1OutEdit', 'ZFlagEdit', 'ZStRegEdit']);
        assert.equal(await page.$eval('#PCEdit', field => field.getAttribute('aria-description')), Changed);
        assert.equal(await page.$eval('#SPEdit', field => field.hasAttribute('aria-description')), false);
        const style = await page.$eval('#PCEdit', field => {
            const { fontWeight, borderTopWidth, borderTopStyle } = getComputedStyle(field);
            return { fontWeight, borderTopWidth, borderTopStyle };
        });
        assert.deepEqual(style, { fontWeight: '700', borderTopWidth: '2px', borderTopStyle: 'solid' });
        assert.equal(await cues(page), 'gy..............');

        await click(page, 'Button5');
        assert.deepEqual(await changedFields(page), ['PCEdit', 'VU1OutEdit']);
        assert.equal(await cues(page), '.gy.............');
        await click(page, 'Button3');
        assert.deepEqual(await changedFields(page), []);
        assert.equal(await cues(page), '................');
    });

    test('after OK on a conversion error the field that failed has the focus, its text selected', async t => {
        const page = await bench.open(t);
        await fill(page, programEdit(5, 1), '1x01'); // word 5, field B: Edit42
        await page.focus('#Button5');
        await page.keyboard.press('Enter');
        await shown(page, 'ErrorDialog');
        // The trainer's English in the Russian page is marked as English: the message, the
        // buttons, the prompt's title.
        const box = await page.$eval('#ErrorDialog', dialog => ({
            role: dialog.getAttribute('role'),
            described: document.getElementById(dialog.getAttribute('aria-describedby')).textContent,
            lang: [dialog.querySelector('.message').lang, dialog.querySelector('button').lang,
                document.getElementById('ConfirmTitle').lang],
        }));
        assert.deepEqual(box,
            { role: 'alertdialog', described: "'x' is not a valid integer value.", lang: ['en', 'en', 'en'] });
        await pressButton(page, 'ErrorDialog', 'OK');
        await hidden(page, 'ErrorDialog');
        await page.waitForFunction(() => document.activeElement.id === 'Edit42');
        const selected = await page.$eval('#Edit42', field => field.value.slice(field.selectionStart, field.selectionEnd));
        assert.equal(selected, '1x01');
        // "Слово 5, B: ..."
        assert.equal(await statusOf(page), `${cp1251('D1 EB EE E2 EE 20 35 2C 20 42')}: 'x' is not a valid integer value.`);
    });

    test('the keys act from any field as the window\'s do, and F1 lists them', async t => {
        const page = await bench.open(t);
        const press = async (from, key) => {
            await page.focus(`#${from}`);
            await page.keyboard.press(key);
        };
        const chord = async (from, modifier, key) => {
            await page.focus(`#${from}`);
            await page.keyboard.down(modifier);
            await page.keyboard.press(key);
            await page.keyboard.up(modifier);
        };
        await press('Edit37', 'F8');
        assert.equal(await valueOf(page, 'PCEdit'), '0001', 'F8 steps');
        assert.equal(await focused(page), 'Edit37');
        await chord('RQEdit', 'Control', 'F2');
        assert.equal(await valueOf(page, 'PCEdit'), '0000', 'Ctrl+F2 resets');
        await chord(programEdit(3, 4), 'Control', 'ArrowDown');
        assert.equal(await focused(page), programEdit(4, 0), 'Ctrl+Down');
        await chord('Edit151', 'Control', 'ArrowUp');
        assert.equal(await focused(page), programEdit(1, 0), 'Ctrl+Up from a decode line');
        await press(programEdit(9, 2), 'F4');
        assert.equal(await focused(page), 'PCEdit', 'F4');

        await chord('SPEdit', 'Control', 'KeyG');
        await shown(page, 'AskDialog');
        await page.keyboard.type('12');
        await page.keyboard.press('Enter');
        await hidden(page, 'AskDialog');
        assert.equal(await focused(page), programEdit(12, 0), 'Ctrl+G');

        await press('Edit1', 'F1');
        await shown(page, 'KeysDialog');
        const rows = await page.$$eval('#KeysDialog tr', rows =>
            rows.map(row => [row.querySelector('th').textContent, row.querySelector('td').textContent]));
        assert.deepEqual(rows.slice(0, 4).map(([key]) => key), ['F8', 'Ctrl+F2', 'Shift+F8', 'F9']);
        assert.equal(rows.length, 14);
        await page.keyboard.press('Escape');
        await hidden(page, 'KeysDialog');
        assert.equal(await focused(page), 'Edit1');
    });
});

// Forced colours, as Chromium emulates them: the frame and the bold digits of a changed field
// and the cues beside the rows stay, in the system's text colour.
eachBrowser(bench => {
    test('forced colours keep the changed fields\' and the rows\' cues', async t => {
        const page = await bench.open(t);
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', {
            features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }],
        });
        await click(page, 'Button5');
        const seen = await page.evaluate(() => {
            const field = getComputedStyle(document.getElementById('PCEdit'));
            const plain = getComputedStyle(document.getElementById('SPEdit'));
            const next = document.getElementById('RowCue1');
            const arrow = getComputedStyle(next.querySelector('polygon'));
            const face = getComputedStyle(document.getElementById('Form1')).backgroundColor;
            return {
                forced: matchMedia('(forced-colors: active)').matches,
                bold: field.fontWeight,
                frame: [field.borderTopWidth, plain.borderTopWidth],
                frameColour: field.borderTopColor !== face,
                cue: [getComputedStyle(next).visibility, arrow.fill !== face, arrow.fill === arrow.stroke],
            };
        });
        assert.deepEqual(seen, {
            forced: true, bold: '700', frame: ['2px', '1px'], frameColour: true, cue: ['visible', true, true],
        });
    });
}, ['chromium']);
