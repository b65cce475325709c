// The examples: the menu "Сервис", "Примеры" opens each, with the box that tells what it does,
// as Open opens a chosen file, and Save then asks for a name; the address "?example=NAME" opens
// the example program NAME.rom as Open opens a chosen file.

import assert from 'node:assert/strict';
import { copyFile, readFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import {
    acceptError, answerSaveDialog, captionOf, CaptionPrefix, downloadOf, eachBrowser, fieldsOf, fileMenu, hidden,
    layoutOf, messageOf, pressButton, ready, shown, test, toolsMenu, valueOf,
} from './support.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const examplesFolder = resolve(here, '../../examples');
const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(here, '../../build-web/web');

function fieldText(value) {
    return (value & 15).toString(2).padStart(4, '0');
}

eachBrowser(bench => {
    test('the examples menu opens every example with the box that tells what it does', async t => {
        const page = await bench.open(t);
        const { menu } = await layoutOf(page);
        const entries = menu[2].items[0].items;
        const opened = new Set();
        for (const { name, text } of entries) {
            await toolsMenu(page, name);
            if (opened.size > 0) { // the example before is the document now: the page asks first
                await shown(page, 'ConfirmDialog');
                await pressButton(page, 'ConfirmDialog', 'No');
            }
            await shown(page, 'InfoDialog');
            assert.equal(await page.$eval('#InfoTitle', title => title.textContent), text, name);
            assert.ok((await messageOf(page, 'InfoDialog')).split('\n').length >= 3, name);
            await pressButton(page, 'InfoDialog', 'OK');
            await hidden(page, 'InfoDialog');
            const file = (await captionOf(page)).slice(CaptionPrefix.length);
            const bytes = await readFile(resolve(examplesFolder, file));
            const fields = await fieldsOf(page);
            for (let i = 0; i < 128; ++i)
                assert.equal(fields[`Edit${i + 1}`], fieldText(bytes[i]), `${name}, Edit${i + 1}`);
            opened.add(file);
        }
        assert.equal(opened.size, entries.length, 'each entry its own example');
    });

    test('an example from the menu is saved only under a name the user gives', async t => {
        const page = await bench.open(t, '?download');
        await toolsMenu(page, 'mnuExampleMultiply');
        await shown(page, 'InfoDialog');
        await pressButton(page, 'InfoDialog', 'OK');
        await hidden(page, 'InfoDialog');
        const saved = await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSave');
            await shown(page, 'SaveDialog1');
            assert.equal(await valueOf(page, 'SaveDialog1Name'), 'multiply.rom', 'the example\'s name proposed');
            await answerSaveDialog(page, 'SaveDialog1', 'mine.rom');
        });
        assert.equal(saved.name, 'mine.rom');
        assert.deepEqual(saved.bytes, await readFile(resolve(examplesFolder, 'multiply.rom')));
        assert.equal(await captionOf(page), CaptionPrefix + 'mine.rom');
    });

    test('an example opens with its name, and Save hands over its bytes', async t => {
        for (const name of ['first', 'multiply']) {
            const bytes = await readFile(resolve(examplesFolder, `${name}.rom`));
            const page = await bench.open(t, `?example=${name}`);
            const caption = CaptionPrefix + `${name}.rom`;
            await page.waitForFunction(title => document.querySelector('title').textContent === title, {}, caption);
            const fields = await fieldsOf(page);
            for (let i = 0; i < 128; ++i)
                assert.equal(fields[`Edit${i + 1}`], fieldText(bytes[i]), `${name}, Edit${i + 1}`);
            const saved = await downloadOf(page, () => fileMenu(page, 'mnuSave'));
            assert.equal(saved.name, `${name}.rom`);
            assert.deepEqual(saved.bytes, bytes);
        }
    });

    test('a name that is no example shows "File not found." and leaves the bench as it was', async t => {
        for (const name of ['nothing', '..%2Ffirst', 'first.rom']) {
            const page = await bench.open(t, `?example=${name}`);
            await acceptError(page, 'File not found.', name);
            assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5), name);
            assert.equal(await valueOf(page, 'Edit4'), '0100', name); // the default word's CO
        }
    });

    test('ventrik.html alone on disk opens the examples it carries', async t => {
        const folder = await bench.folder();
        await copyFile(join(builtPage, 'ventrik.html'), join(folder, 'ventrik.html'));
        const address = pathToFileURL(join(folder, 'ventrik.html')).href;
        const bytes = await readFile(resolve(examplesFolder, 'multiply.rom'));
        const page = await bench.blank(t);
        await page.goto(`${address}?example=multiply`);
        await ready(page);
        await page.waitForFunction(title => document.querySelector('title').textContent === title, {},
                                   CaptionPrefix + 'multiply.rom');
        const fields = await fieldsOf(page);
        for (let i = 0; i < 128; ++i)
            assert.equal(fields[`Edit${i + 1}`], fieldText(bytes[i]), `Edit${i + 1}`);
        for (const name of ['constructor', 'nothing']) {
            const other = await bench.blank(t);
            await other.goto(`${address}?example=${name}`);
            await ready(other);
            await acceptError(other, 'File not found.', name);
        }
    });
});
