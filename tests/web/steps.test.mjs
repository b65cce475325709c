// The step, reset and load buttons in the page: the row marker's colours and the error box of a
// field that is not a binary value.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { cp1251, messageOf, programEdit, rowColour, useBench } from './support.mjs';

const bench = useBench();

const LightGreen = 'rgb(192, 220, 192)';
const Yellow = 'rgb(255, 255, 0)';
const Unmarked = 'rgb(255, 255, 255)';

async function rowColours(page) {
    const colours = [];
    for (let word = 0; word < 16; ++word)
        colours.push(await rowColour(page, word));
    return colours;
}

// Sixteen rows unmarked but `marks` (word -> colour).
function expectedRows(marks) {
    return Array.from({ length: 16 }, (_, word) => marks[word] ?? Unmarked);
}

test('steps paint the word just executed light green and the next yellow; reset clears them', async t => {
    const page = await bench.open(t);
    await page.click('#Button5');
    assert.equal(await page.inputValue('#PCEdit'), '0001');
    assert.deepEqual(await rowColours(page), expectedRows({ 0: LightGreen, 1: Yellow }));
    assert.notEqual(await page.inputValue('#Edit149'), '', 'the first step loads the panels and decodes them');

    for (let step = 2; step <= 16; ++step)
        await page.click('#Button5');
    assert.equal(await page.inputValue('#PCEdit'), '0000');
    assert.deepEqual(await rowColours(page), expectedRows({ 15: LightGreen, 0: Yellow }));

    await page.click('#Button3');
    assert.deepEqual(await rowColours(page), expectedRows({}));
    assert.equal(await page.inputValue('#PCEdit'), '0000');
});

test('a word that jumps to itself shows only its own row, yellow', async t => {
    const page = await bench.open(t);
    await page.fill(`#${programEdit(2, 6)}`, '0001'); // CA of word 2: Jmp
    await page.fill(`#${programEdit(2, 7)}`, '0010'); // AR of word 2: address 2
    await page.fill('#PCEdit', '0010');
    await page.click('#Button2');
    await page.click('#Button5');
    assert.equal(await page.inputValue('#PCEdit'), '0010');
    assert.deepEqual(await rowColours(page), expectedRows({ 2: Yellow }));
});

test('a field that is not a binary value shows the error box; OK returns to the bench', async t => {
    const cases = [
        { field: 'Edit1', text: '01x1', message: "'x' is not a valid integer value." },
        { field: 'PCEdit', text: '001', message: "'' is not a valid integer value." },
        // "'Ж' is not a valid integer value."
        { field: 'Edit140', text: '10Ж1', message: cp1251('27 C6 27') + ' is not a valid integer value.' },
    ];
    for (const { field, text, message } of cases) {
        const page = await bench.open(t);
        await page.fill(`#${field}`, text);
        await page.click('#Button2');
        const box = page.locator('#ErrorDialog');
        await box.waitFor();
        assert.equal(await page.locator('#ErrorTitle').textContent(), 'Ventrik');
        assert.equal(await messageOf(page, 'ErrorDialog'), message, field);
        await box.getByRole('button', { name: 'OK' }).click();
        await box.waitFor({ state: 'hidden' });
        assert.deepEqual(await rowColours(page), expectedRows({}), 'nothing stepped');
    }
});
