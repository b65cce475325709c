// Files in any browser: a read the browser refuses ends Open in the error box and the page goes
// on; a file of any size opens from its first bytes; a download keeps the file's whole name; a
// file the system hands an installed app opens as Open opens it.

import assert from 'node:assert/strict';
import { open, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import {
    acceptError, answerSaveDialog, captionOf, CaptionPrefix, click, downloadOf, eachBrowser, fileMenu, openFile, shown,
    test, valueOf,
} from './support.mjs';

const GiB = 1024 ** 3;

// Records the parts of files the page reads ([start, end] of each Blob.slice); a read waits
// until window.releaseReads() when window.holdReads is set.
function watchReads() {
    window.slices = [];
    let release = null;
    const held = new Promise(resolve => (release = resolve));
    window.releaseReads = release;
    const slice = Blob.prototype.slice;
    Blob.prototype.slice = function (start, end, type) {
        window.slices.push([start, end]);
        const part = slice.call(this, start, end, type);
        const read = part.arrayBuffer.bind(part);
        part.arrayBuffer = async () => {
            if (window.holdReads)
                await held;
            return read();
        };
        return part;
    };
}

// Stands in for the launch queue of an installed app: window.handOver(name, byte) hands the
// page a file of 128 bytes of `byte`, as the system does when it starts the app with it.
function standInLaunchQueue() {
    let consumer = null;
    Object.defineProperty(window, 'launchQueue', { value: { setConsumer: fn => (consumer = fn) } });
    window.handOver = (name, byte) => {
        const file = new File([new Uint8Array(128).fill(byte)], name);
        consumer({ files: [{ kind: 'file', name, getFile: async () => file }] });
    };
}

eachBrowser(bench => {
    test('a file removed before the page reads it ends Open in the error box, and the next click works', async t => {
        const page = await bench.open(t, '', undefined, `(${watchReads})(); window.holdReads = true;`);
        const path = join(await bench.folder(), 'gone.rom');
        await writeFile(path, new Uint8Array(128).fill(5));
        await openFile(page, path);
        await page.waitForFunction(() => window.slices.length === 1);
        await rm(path);
        await page.evaluate(() => window.releaseReads());
        await acceptError(page, 'File access denied.');
        assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5));
        await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0001');
    });

    test('a file of 1 GB opens from its first bytes', async t => {
        const page = await bench.open(t, '', undefined, watchReads);
        const path = join(await bench.folder(), 'big.rom');
        const file = await open(path, 'w');
        await file.write(new Uint8Array(128).fill(5));
        await file.truncate(GiB);
        await file.close();
        await openFile(page, path);
        await page.waitForFunction(() => document.title.endsWith('big.rom'));
        assert.equal(await valueOf(page, 'Edit1'), '0101');
        assert.deepEqual(await page.evaluate(() => window.slices), [[0, 129]]);
    });

    test('a download keeps the whole name the user typed', async t => {
        const page = await bench.open(t, '?download', undefined, () => {
            window.downloadNames = [];
            const click = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function () {
                window.downloadNames.push(this.download);
                click.call(this);
            };
        });
        const saved = await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSaveAs');
            await answerSaveDialog(page, 'SaveDialog1', 'lab 10:30.rom');
        });
        assert.equal(saved.bytes.length, 128);
        assert.deepEqual(await page.evaluate(() => window.downloadNames), ['lab 10:30.rom']);
        assert.equal(await captionOf(page), CaptionPrefix + '30.rom');
    });

    test('a file handed over by the system opens as Open opens the chosen file', async t => {
        const page = await bench.open(t, '', undefined, standInLaunchQueue);
        await page.evaluate(() => window.handOver('given.rom', 5));
        await page.waitForFunction(() => document.title.endsWith('given.rom'));
        assert.equal(await captionOf(page), CaptionPrefix + 'given.rom');
        assert.equal(await valueOf(page, 'Edit128'), '0101');
        await fileMenu(page, 'mnuNew'); // bound to the file: New asks first
        await shown(page, 'ConfirmDialog');
    });
});
