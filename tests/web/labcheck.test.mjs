// "Проверить по лабораторной..." in the page: a lab file chosen as "Открыть" chooses a program is
// run on the program the panel shows; its box lists the visible cases with what they expected
// and what the program left, and only counts the hidden ones; a bad lab file gets the error box
// with its line and column. The one-file page does it from disk, with no server.

import assert from 'node:assert/strict';
import { copyFile, readFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import {
    acceptError, CaptionPrefix, chooseFile, cp1251, eachBrowser, fill, hidden, ready, shown, test, toolsMenu,
} from './support.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(here, '../../build-web/web');
const first = await readFile(resolve(here, '../../examples/first.rom'));

// On first.rom with word 1's D typed as 0010 (5 + 2, not loaded): one visible case passes, one
// fails; of the hidden ones, one passes and one fails.
const Lab = `title The first program
case RON1 = 5 + 3
    until-halt
    expect RON1=1000
    points 2
case halts on word 2
    until-halt
    expect PC=0010
case secret sum
    until-halt
    expect RON1=1000
    hidden
case secret register
    expect RON7=0000
    hidden
`;

// The box's texts: its title, the lab's title, the table's headings and cells, the lines under it.
function resultsOf(page) {
    return page.$eval('#LabResults', dialog => ({
        title: dialog.querySelector('.caption').textContent,
        heading: dialog.querySelector('.heading').textContent,
        columns: [...dialog.querySelectorAll('thead th')].map(cell => cell.textContent),
        rows: [...dialog.querySelectorAll('tbody tr')].map(row => [...row.cells].map(cell => cell.textContent)),
        summary: dialog.querySelector('.summary').textContent,
        text: dialog.textContent,
    }));
}

function checkLab(page, name, text) {
    return chooseFile(page, () => toolsMenu(page, 'mnuCheckLab'), { name, bytes: Buffer.from(text) });
}

const of = cp1251('20 E8 E7 20'); // " из "
const Failed = cp1251('CD E5 20 EF F0 EE E9 E4 E5 ED'); // "Не пройден"
const Passed = cp1251('CF F0 EE E9 E4 E5 ED'); // "Пройден"

eachBrowser(bench => {
    test('a lab checked against the panel\'s program shows the visible cases and counts the hidden', async t => {
        const page = await bench.open(t, `#rom=${first.toString('base64url')}`);
        await page.waitForFunction(() => document.getElementById('Edit9').value === '0011');
        await fill(page, 'Edit9', '0010');
        await checkLab(page, 'first.lab', Lab);
        await shown(page, 'LabResults');
        const results = await resultsOf(page);
        assert.equal(results.title, cp1251('CF F0 EE E2 E5 F0 EA E0 20 EF EE 20 EB E0 E1 EE F0 E0 F2 EE F0 ED EE E9'));
        assert.equal(results.heading, 'The first program');
        assert.deepEqual(results.columns, [
            cp1251('D1 EB F3 F7 E0 E9'), // Случай
            cp1251('D0 E5 E7 F3 EB FC F2 E0 F2'), // Результат
            cp1251('CE E6 E8 E4 E0 E5 F2 F1 FF'), // Ожидается
            cp1251('CF EE EB F3 F7 E5 ED EE'), // Получено
            cp1251('C1 E0 EB EB FB'), // Баллы
        ]);
        assert.deepEqual(results.rows, [
            ['RON1 = 5 + 3', Failed, 'RON1=1000', 'RON1=0111', `0${of}2`],
            ['halts on word 2', Passed, 'PC=0010', 'PC=0010', `1${of}1`],
        ]);
        assert.equal(results.summary, [
            // "Скрытые случаи: 2, пройдено: 1."
            `${cp1251('D1 EA F0 FB F2 FB E5 20 F1 EB F3 F7 E0 E8 3A')} 2, ${cp1251('EF F0 EE E9 E4 E5 ED EE 3A')} 1.`,
            // "Баллы за все случаи: 2 из 5."
            `${cp1251('C1 E0 EB EB FB 20 E7 E0 20 E2 F1 E5 20 F1 EB F3 F7 E0 E8 3A')} 2${of}5.`,
        ].join('\n'));
        for (const secret of ['secret', 'RON7'])
            assert.equal(results.text.includes(secret), false, secret);

        // The table has the focus, Escape closes the box, the status line tells the points, and the
        // bench is as it was.
        assert.equal(await page.evaluate(() => document.activeElement.classList.contains('cases')), true);
        await page.keyboard.press('Escape');
        await hidden(page, 'LabResults');
        // "Проверено по лабораторной first.lab: баллы 2 из 5"
        assert.equal(await page.$eval('#Status', status => status.textContent),
            `${cp1251('CF F0 EE E2 E5 F0 E5 ED EE 20 EF EE 20 EB E0 E1 EE F0 E0 F2 EE F0 ED EE E9')} first.lab: `
            + `${cp1251('E1 E0 EB EB FB')} 2${of}5`);
        assert.equal(await page.$eval('#Edit9', field => field.value), '0010');
        assert.equal(await page.$eval('title', title => title.textContent),
            CaptionPrefix + cp1251('CE E1 F9 E8 E9 2E 72 6F 6D'));
    });

    test('a bad lab file shows the error box with its line and column', async t => {
        const page = await bench.open(t);
        await checkLab(page, 'bad.lab', 'title T\ncase c\n  expect RON1=6\n');
        await acceptError(page, "bad.lab:3:15: expect RON1: '6' is not one to four binary digits.");
    });

    test('ventrik.html alone on disk checks a lab', async t => {
        const folder = await bench.folder();
        await copyFile(join(builtPage, 'ventrik.html'), join(folder, 'ventrik.html'));
        const page = await bench.blank(t);
        await page.goto(pathToFileURL(join(folder, 'ventrik.html')).href);
        await ready(page);
        await checkLab(page, 'steps.lab', 'title Steps\ncase one step\n steps 1\n expect PC=0001\n');
        await shown(page, 'LabResults');
        assert.deepEqual((await resultsOf(page)).rows, [['one step', Passed, 'PC=0001', 'PC=0001', `1${of}1`]]);
    });
});
