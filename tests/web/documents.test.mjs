// Files in the page: Open through the browser's file chooser, Save as, Save and the report
// handed over as downloads (the address "?download"), with the same bytes as the desktop.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import {
    acceptError, answerSaveDialog, captionOf, CaptionPrefix, click, cp1251, downloadOf, downloadsStarted, eachBrowser,
    fieldsOf, fileMenu, fill, goldenFolder, openFile, programEdit, shown, test, valueOf,
} from './support.mjs';

// The panel that tests/web/golden holds the files of; the desktop form test types the same.
const GoldenPanel = [
    ['Edit1', '0101'], // word 0, D
    ['Edit12', '1011'], // word 1, CO
    ['Edit125', '1111' + cp1251('C6')], // word 15, M0: "1111Ж", taken as 1111
    ['Edit136', '1001'], // RON3: in neither file
];

async function typePanel(page, panel) {
    for (const [field, text] of panel)
        await fill(page, field, text);
}

function golden(name) {
    return readFile(join(goldenFolder, name));
}

// A program file whose byte i is `byte(i)`.
function romFile(name, size, byte) {
    return { name, bytes: Buffer.from(Array.from({ length: size }, (_, i) => byte(i))) };
}

function fieldText(value) {
    return (value & 15).toString(2).padStart(4, '0');
}

const filterOf = (page, id) => page.$eval(`#${id} .filter`, filter => filter.textContent);

eachBrowser(bench => {
    test('Save as and the report hand over the same bytes as the desktop for the same panel', async t => {
        const page = await bench.open(t, '?download');
        await typePanel(page, GoldenPanel);

        const rom = await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSaveAs');
            await shown(page, 'SaveDialog1');
            // "Файлы для стенда Ventrik"
            assert.equal(await filterOf(page, 'SaveDialog1'),
                cp1251('D4 E0 E9 EB FB 20 E4 EB FF 20 F1 F2 E5 ED E4 E0 20 56 65 6E 74 72 69 6B'));
            await answerSaveDialog(page, 'SaveDialog1', 'prog');
        });
        assert.equal(rom.name, 'prog.rom');
        assert.deepEqual(rom.bytes, await golden('program.rom'));
        assert.equal(await captionOf(page), CaptionPrefix + 'prog.rom');

        const report = await downloadOf(page, async () => {
            await click(page, 'mnuReport');
            await shown(page, 'SaveDialog2');
            // "Файлы для отчета-Ventrik"
            assert.equal(await filterOf(page, 'SaveDialog2'),
                cp1251('D4 E0 E9 EB FB 20 E4 EB FF 20 EE F2 F7 E5 F2 E0 2D 56 65 6E 74 72 69 6B'));
            await answerSaveDialog(page, 'SaveDialog2', 'report');
        });
        assert.equal(report.name, 'report.txt');
        assert.deepEqual(report.bytes, await golden('report.txt'));
    });

    test('Save downloads program memory under the current name, without the edits since', async t => {
        const page = await bench.open(t, '?download');
        await typePanel(page, GoldenPanel);
        await downloadOf(page, async () => {
            await fileMenu(page, 'mnuSaveAs');
            await answerSaveDialog(page, 'SaveDialog1', 'prog.rom');
        });
        await fill(page, programEdit(0, 0), '1111');
        const saved = await downloadOf(page, () => fileMenu(page, 'mnuSave'));
        assert.equal(saved.name, 'prog.rom');
        assert.deepEqual(saved.bytes, await golden('program.rom'));
    });

    test('a cancelled save dialog writes nothing and keeps the caption', async t => {
        const page = await bench.open(t, '?download');
        await fileMenu(page, 'mnuSaveAs');
        await answerSaveDialog(page, 'SaveDialog1', null);
        await click(page, 'mnuReport');
        await answerSaveDialog(page, 'SaveDialog2', null);
        assert.equal(downloadsStarted(page), 0);
        assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5));
    });

    test('Open reads the chosen file into program memory and takes its name', async t => {
        const cases = [
            { size: 128, byte: i => i },
            { size: 200, byte: i => 255 - i }, // the first 128 bytes count
        ];
        for (const { size, byte } of cases) {
            const page = await bench.open(t);
            await openFile(page, romFile('chosen.rom', size, byte));
            await page.waitForFunction(() => document.title.endsWith('chosen.rom'));
            assert.equal(await captionOf(page), CaptionPrefix + 'chosen.rom');
            const fields = await fieldsOf(page);
            for (let i = 0; i < 128; ++i)
                assert.equal(fields[`Edit${i + 1}`], fieldText(byte(i)), `${size} bytes, Edit${i + 1}`);
        }
    });

    test('Open of a short file shows the error and leaves the panels and the caption', async t => {
        const page = await bench.open(t);
        await fill(page, 'Edit1', '1111');
        await openFile(page, romFile('short.rom', 100, () => 1));
        await acceptError(page, 'Read beyond end of file.');
        assert.equal(await valueOf(page, 'Edit1'), '1111');
        assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5));
    });
});
