// Saving and opening through the File System Access API (Chromium's): a file handle belongs to
// the document that chose it. Headless Chromium cannot answer the real dialogs, so the page gets
// stand-ins that answer as the test says and keep what each handle was given.

import assert from 'node:assert/strict';

import {
    acceptError, answerSaveDialog, captionOf, CaptionPrefix, chooseFile, click, downloadOf, downloadsStarted,
    eachBrowser, fileMenu, pressButton, shown, test, valueOf,
} from './support.mjs';

// The stand-ins. window.saveAnswers: the names the save dialog answers (null: Cancel);
// window.openAnswers: { name, byte, permission } the open dialog answers, its file 128 bytes of
// `byte`, `permission` its write permission until asked ('prompt': window.grantWrite answers).
// Without window.openAnswers set before the page starts (see `openPicker`) the page has no open
// dialog and opens through its file input. window.writes: [handle, bytes] of each write;
// window.permissionQuestions counts the questions. A file named "locked.rom" refuses every write.
function standIns(openPicker) {
    window.saveAnswers = [];
    window.openAnswers = [];
    window.writes = [];
    window.permissionQuestions = 0;
    window.grantWrite = false;
    let handles = 0;
    const handle = (name, bytes, permission) => ({
        id: ++handles,
        name,
        kind: 'file',
        getFile: async () => new File([bytes], name),
        queryPermission: async () => permission,
        requestPermission: async () => {
            ++window.permissionQuestions;
            permission = window.grantWrite ? 'granted' : 'denied';
            return permission;
        },
        async createWritable() {
            if (name === 'locked.rom')
                throw new DOMException('The request is not allowed.', 'NotAllowedError');
            const parts = [];
            return {
                write: async data => parts.push(...new Uint8Array(data)),
                close: async () => window.writes.push([this.id, parts]),
            };
        },
    });
    const answer = answers => {
        const next = answers.shift();
        if (next === null)
            throw new DOMException('The user aborted a request.', 'AbortError');
        return next;
    };
    window.showSaveFilePicker = async () => handle(answer(window.saveAnswers), new Uint8Array(0), 'granted');
    if (openPicker)
        window.showOpenFilePicker = async () => {
            const { name, byte, permission } = answer(window.openAnswers);
            return [handle(name, new Uint8Array(128).fill(byte), permission)];
        };
}

const writes = page => page.evaluate(() => window.writes.map(([id, bytes]) => [id, bytes.length, bytes[0]]));

eachBrowser(bench => {
    // Save as "lab.rom" (handle 1), Open another file also named "lab.rom", Save.
    const sameName = async (t, openPicker) => {
        const page = await bench.open(t, '', undefined, `(${standIns})(${openPicker})`);
        await page.evaluate(() => window.saveAnswers.push('lab.rom'));
        await fileMenu(page, 'mnuSaveAs');
        await page.waitForFunction(() => window.writes.length === 1);
        return page;
    };
    // "Открыть", answering its prompt No: the document is bound to a file.
    const openBound = async page => {
        await fileMenu(page, 'mnuOpen');
        await shown(page, 'ConfirmDialog');
        await pressButton(page, 'ConfirmDialog', 'No');
    };

    test('a file opened through the file input drops the handle: Save downloads and the first file keeps its bytes', async t => {
        const page = await sameName(t, false);
        await chooseFile(page, () => openBound(page), { name: 'lab.rom', bytes: new Uint8Array(128).fill(5) });
        await page.waitForFunction(() => document.getElementById('Edit1').value === '0101');
        const saved = await downloadOf(page, () => fileMenu(page, 'mnuSave'));
        assert.equal(saved.bytes.length, 128);
        assert.equal(saved.bytes[0], 5);
        assert.deepEqual(await writes(page), [[1, 128, 0]], 'handle 1 written once, by Save as');
    });

    test('a file opened through the open dialog is the one Save writes, with permission asked once', async t => {
        const page = await sameName(t, true);
        await page.evaluate(() => {
            window.openAnswers.push({ name: 'lab.rom', byte: 5, permission: 'prompt' });
            window.grantWrite = true;
        });
        await openBound(page);
        await page.waitForFunction(() => document.getElementById('Edit1').value === '0101');
        await fileMenu(page, 'mnuSave');
        await page.waitForFunction(() => window.writes.length === 2);
        await fileMenu(page, 'mnuSave');
        await page.waitForFunction(() => window.writes.length === 3);
        assert.deepEqual(await writes(page), [[1, 128, 0], [2, 128, 5], [2, 128, 5]]);
        assert.equal(await page.evaluate(() => window.permissionQuestions), 1);
        assert.equal(downloadsStarted(page), 0);
    });

    test('a refused write permission gives the name dialog and a download, and Save then downloads', async t => {
        const page = await bench.open(t, '', undefined, `(${standIns})(true)`);
        await page.evaluate(() => window.openAnswers.push({ name: 'lab.rom', byte: 5, permission: 'prompt' }));
        await fileMenu(page, 'mnuOpen');
        await page.waitForFunction(() => document.getElementById('Edit1').value === '0101');
        const asked = await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSave');
            await answerSaveDialog(page, 'SaveDialog1', 'copy.rom');
        });
        assert.equal(asked.name, 'copy.rom');
        assert.equal(asked.bytes[0], 5);
        const again = await downloadOf(page, () => fileMenu(page, 'mnuSave'));
        assert.equal(again.name, 'lab.rom');
        assert.deepEqual(await writes(page), []);
        assert.equal(await captionOf(page), CaptionPrefix + 'lab.rom');
    });

    test('a write the browser refuses ends Save as in the error box, changes nothing, and the next click works', async t => {
        const page = await bench.open(t, '', undefined, `(${standIns})(false)`);
        await page.evaluate(() => window.saveAnswers.push('locked.rom'));
        await fileMenu(page, 'mnuSaveAs');
        await acceptError(page, 'File access denied.');
        assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5));
        await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0001');
        assert.deepEqual(await writes(page), []);
    });
}, ['chromium']);
