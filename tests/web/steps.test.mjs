// The step, reset and load buttons in the page: the row marker's colours and the error box of a
// field that is not a binary value.

import assert from 'node:assert/strict';

import {
    click, cp1251, eachBrowser, fill, hidden, messageOf, pressButton, programEdit, rowColour, shown, test, valueOf,
} from './support.mjs';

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

eachBrowser(bench => {
    test('steps paint the word just executed light green and the next yellow; reset clears them', async t => {
        const page = await bench.open(t);
        await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0001');
        assert.deepEqual(await rowColours(page), expectedRows({ 0: LightGreen, 1: Yellow }));
        assert.notEqual(await valueOf(page, 'Edit149'), '', 'the first step loads the panels and decodes them');

        for (let step = 2; step <= 16; ++step)
            await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0000');
        assert.deepEqual(await rowColours(page), expectedRows({ 15: LightGreen, 0: Yellow }));

        await click(page, 'Button3');
        assert.deepEqual(await rowColours(page), expectedRows({}));
        assert.equal(await valueOf(page, 'PCEdit'), '0000');
    });

    test('a word that jumps to itself shows only its own row, yellow', async t => {
        const page = await bench.open(t);
        await fill(page, programEdit(2, 6), '0001'); // CA of word 2: Jmp
        await fill(page, programEdit(2, 7), '0010'); // AR of word 2: address 2
        await fill(page, 'PCEdit', '0010');
        await click(page, 'Button2');
        await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0010');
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
            await fill(page, field, text);
            await click(page, 'Button2');
            await shown(page, 'ErrorDialog');
            assert.equal(await page.$eval('#ErrorTitle', title => title.textContent), 'Ventrik');
            assert.equal(await messageOf(page, 'ErrorDialog'), message, field);
            await pressButton(page, 'ErrorDialog', 'OK');
            await hidden(page, 'ErrorDialog');
            assert.deepEqual(await rowColours(page), expectedRows({}), 'nothing stepped');
        }
    });
});
