// Saving where the browser has the File System Access API (Chromium): Save as asks through the
// browser's save dialog and writes to the chosen file; Save then writes back to that same file.
// Headless Chromium cannot answer the real dialog, so the page gets one that answers as the test
// says and keeps what each file handle was given.

import assert from 'node:assert/strict';

import {
    CaptionPrefix, answerSaveDialog, captionOf, click, downloadOf, downloadsStarted, eachBrowser, fileMenu, fill,
    programEdit, test, valueOf,
} from './support.mjs';

// Stands in for window.showSaveFilePicker: the next answer is window.pickerAnswers.shift()
// (a name, null for Cancel, none left: the browser refuses to show it); window.writes records
// [name, bytes] per completed write.
function fakePicker() {
    window.pickerAnswers = [];
    window.pickerCalls = [];
    window.writes = [];
    window.showSaveFilePicker = async options => {
        window.pickerCalls.push(options.suggestedName ?? null);
        const name = window.pickerAnswers.shift();
        if (name === null)
            throw new DOMException('The user aborted a request.', 'AbortError');
        if (name === undefined)
            throw new DOMException('Must be handling a user gesture to show a file picker.', 'SecurityError');
        return {
            name,
            createWritable: async () => {
                const parts = [];
                return {
                    write: async bytes => parts.push(...bytes),
                    close: async () => window.writes.push([name, parts]),
                };
            },
        };
    };
}

eachBrowser(bench => {
    const open = t => bench.open(t, '', undefined, fakePicker);

    test('Save as writes to the file chosen in the browser dialog, and Save writes back to it', async t => {
        const page = await open(t);
        await page.evaluate(() => window.pickerAnswers.push('mine'));
        await fileMenu(page, 'mnuSaveAs');
        await page.waitForFunction(() => window.writes.length === 1);
        assert.equal(await captionOf(page), CaptionPrefix + 'mine.rom');

        await fill(page, programEdit(0, 0), '0001');
        await click(page, 'Button2');
        await fileMenu(page, 'mnuSave');
        await page.waitForFunction(() => window.writes.length === 2);
        const writes = await page.evaluate(() => window.writes);
        assert.deepEqual(writes.map(([name, bytes]) => [name, bytes.length, bytes[0]]),
            [['mine', 128, 0], ['mine', 128, 1]]);
        assert.equal(await page.evaluate(() => window.pickerCalls.length), 1, 'Save asked nothing');
        assert.equal(downloadsStarted(page), 0);
    });

    test('a cancelled browser save dialog writes nothing and keeps the caption', async t => {
        const page = await open(t);
        await page.evaluate(() => window.pickerAnswers.push(null));
        await fileMenu(page, 'mnuSaveAs');
        await page.waitForFunction(() => window.pickerCalls.length === 1);
        await click(page, 'Button5'); // the command is over: the page takes the next one
        assert.equal(await valueOf(page, 'PCEdit'), '0001');
        assert.deepEqual(await page.evaluate(() => window.writes), []);
        assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5));
        assert.equal(downloadsStarted(page), 0);
    });

    test('a save dialog the browser refuses to show gives way to the name dialog and a download', async t => {
        const page = await open(t);
        const saved = await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSaveAs');
            await answerSaveDialog(page, 'SaveDialog1', 'fallback');
        });
        assert.equal(saved.name, 'fallback.rom');
        assert.equal(saved.bytes.length, 128);
        assert.equal(await captionOf(page), CaptionPrefix + 'fallback.rom');
    });
}, ['chromium']);
