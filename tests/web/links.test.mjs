// A program by link: the page's address "#rom=" and the 128 program bytes in base64url opens the
// program as "Открыть" opens a file, at start-up and when the address changes; a broken link
// shows the error box Open gives and changes nothing; "Копировать ссылку на программу" copies the
// link of what the panel shows, or shows it in a box where the clipboard is refused.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
    acceptError, answerSaveDialog, CaptionPrefix, captionOf, click, cp1251, downloadOf, eachBrowser, fieldsOf, fill,
    fileMenu, hidden, pressButton, ready, refusingClipboard, shown, test, toolsMenu, valueOf,
} from './support.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const multiply = await readFile(resolve(here, '../../examples/multiply.rom'));

// "Общий.rom", the name of a new document.
const UntitledName = cp1251('CE E1 F9 E8 E9 2E 72 6F 6D');
// "Ссылка на программу скопирована"
const LinkCopied = cp1251('D1 F1 FB EB EA E0 20 ED E0 20 EF F0 EE E3 F0 E0 EC EC F3 20 F1 EA EE EF E8 F0 EE E2 E0 ED E0');

function linkOf(bytes) {
    return `#rom=${Buffer.from(bytes).toString('base64url')}`;
}

function fieldText(value) {
    return (value & 15).toString(2).padStart(4, '0');
}

// Whether the panel shows the program of bytes.
async function assertPanelShows(page, bytes, row) {
    const fields = await fieldsOf(page);
    for (let i = 0; i < 128; ++i)
        assert.equal(fields[`Edit${i + 1}`], fieldText(bytes[i]), `${row}: Edit${i + 1}`);
}

function waitForCaption(page, caption) {
    return page.waitForFunction(text => document.querySelector('title').textContent === text, {}, caption);
}

// The browser's own clipboard, watched: what it took is window.copied.
function watchingClipboard() {
    const writeText = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = async text => {
        await writeText(text);
        window.copied = text;
    };
}

eachBrowser(bench => {
    test('a link opens its program as a new document, which Save asks a name for', async t => {
        const page = await bench.open(t, `?download${linkOf(multiply)}`);
        await waitForCaption(page, CaptionPrefix + UntitledName);
        await assertPanelShows(page, multiply, 'opened');
        // "Открыта программа из ссылки"
        assert.equal(await page.$eval('#Status', status => status.textContent),
            cp1251('CE F2 EA F0 FB F2 E0 20 EF F0 EE E3 F0 E0 EC EC E0 20 E8 E7 20 F1 F1 FB EB EA E8'));
        const saved = await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSave');
            await answerSaveDialog(page, 'SaveDialog1', 'product.rom');
        });
        assert.equal(saved.name, 'product.rom');
        assert.deepEqual(saved.bytes, multiply);
    });

    test('a broken link shows the error box Open would give and changes nothing', async t => {
        const digits = Buffer.from(multiply).toString('base64url');
        const cases = [
            ['short', `#rom=${digits.slice(0, 100)}`, 'Read beyond end of file.'],
            ['empty', '#rom=', 'Read beyond end of file.'],
            ['a character outside base64url', `#rom=${digits.slice(0, 50)}*${digits.slice(51)}`, 'Invalid filename.'],
        ];
        for (const [row, link, message] of cases) {
            const page = await bench.open(t, link);
            await acceptError(page, message, row);
            assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5), row);
            assert.equal(await valueOf(page, 'Edit4'), '0100', row); // the default word's CO
        }
    });

    test('a new link in the address asks first as Open does; a broken one asks nothing', async t => {
        const page = await bench.open(t);
        await click(page, 'Button2'); // something to save
        await page.evaluate(() => { location.hash = '#rom=AAAA'; });
        await acceptError(page, 'Read beyond end of file.');
        assert.equal(await valueOf(page, 'Edit4'), '0100');

        await page.evaluate(link => { location.hash = link; }, linkOf(multiply));
        await shown(page, 'ConfirmDialog');
        await pressButton(page, 'ConfirmDialog', 'No');
        await hidden(page, 'ConfirmDialog');
        await waitForCaption(page, CaptionPrefix + UntitledName);
        await assertPanelShows(page, multiply, 'after No');
    });

    test('Copy link puts the link of the program the panel shows on the clipboard, and it opens that program',
        async t => {
            const page = await bench.open(t, '?download', undefined, watchingClipboard);
            await fill(page, 'Edit1', '0101'); // typed, not loaded
            await toolsMenu(page, 'mnuCopyLink');
            await page.waitForFunction(() => window.copied !== undefined);
            const expected = new Uint8Array(128);
            for (let word = 0; word < 16; ++word)
                expected.set([0, 0, 0, 4, 7, 1, 2, 0], 8 * word);
            expected[0] = 5;
            const copied = await page.evaluate(() => window.copied);
            assert.equal(copied, `${bench.url}${linkOf(expected)}`); // without the address's query
            await page.waitForFunction(text => document.getElementById('Status').textContent === text, {},
                LinkCopied);
            assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5), 'the document is as it was');

            const other = await bench.blank(t);
            await other.goto(copied);
            await ready(other);
            await waitForCaption(other, CaptionPrefix + UntitledName);
            await assertPanelShows(other, expected, 'the copied link');
        });

    test('where the clipboard is refused, the link shows in a box to copy by hand', async t => {
        const page = await bench.open(t, '', undefined, refusingClipboard);
        await toolsMenu(page, 'mnuCopyLink');
        await shown(page, 'LinkDialog');
        const { value, selected } = await page.$eval('#LinkText', field => ({
            value: field.value,
            selected: document.activeElement === field && field.selectionStart === 0
                && field.selectionEnd === field.value.length,
        }));
        assert.ok(value.startsWith(`${bench.url}#rom=`), value);
        assert.ok(selected, 'the link has the focus, selected');
        await page.keyboard.press('Enter');
        await hidden(page, 'LinkDialog');
        assert.notEqual(await page.$eval('#Status', status => status.textContent), LinkCopied);
    });
});
