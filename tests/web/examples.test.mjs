// The address "?example=NAME" opens the example program NAME.rom as Open opens a chosen file.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { dirname, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { CaptionPrefix, downloadOf, fileMenu, messageOf, useBench } from './support.mjs';

const bench = useBench();
const examplesFolder = resolve(dirname(fileURLToPath(import.meta.url)), '../../examples');

function fieldText(value) {
    return (value & 15).toString(2).padStart(4, '0');
}

test('an example opens with its name, and Save hands over its bytes', async t => {
    for (const name of ['first', 'multiply']) {
        const bytes = await readFile(resolve(examplesFolder, `${name}.rom`));
        const page = await bench.open(t, `?example=${name}`);
        const caption = CaptionPrefix + `${name}.rom`;
        await page.waitForFunction(title => document.querySelector('title').textContent === title, caption);
        const fields = await page.$$eval('#Form1 input', inputs => Object.fromEntries(inputs.map(i => [i.id, i.value])));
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
        await page.locator('#ErrorDialog').waitFor();
        assert.equal(await messageOf(page, 'ErrorDialog'), 'File not found.', name);
        await page.locator('#ErrorDialog').getByRole('button', { name: 'OK' }).click();
        assert.equal(await page.locator('title').textContent(), CaptionPrefix + ' '.repeat(5), name);
        assert.equal(await page.inputValue('#Edit4'), '0100', name); // the default word's CO
    }
});
