// The step back and the history in the page: steps taken with F8 and walked back with Shift+F8
// leave the bench as it was; F9 opens the history under the bench, a list box that renders only
// the rows in sight, tells each row's place in the whole list, moves by the keyboard and takes
// the bench to the row chosen; axe-core finds nothing wrong with it open.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';

import { axeViolations, chooseFile, cp1251, eachBrowser, programEdit, test, toolsMenu } from './support.mjs';

const firstExample = await readFile(resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../../examples/first.rom'));

// Every field's text and cue and every row's colour and cue: what the bench shows.
const benchOf = page => page.evaluate(() => {
    const fields = [...document.querySelectorAll('#Form1 input')].map(field =>
        `${field.id}=${field.value}${field.classList.contains('changed') ? '*' : ''}`
        + `${field.getAttribute('aria-description') ?? ''}${field.style.backgroundColor}`);
    const cues = [...document.querySelectorAll('.row-cue')].map(cue => cue.dataset.cue ?? '');
    return [...fields, ...cues].join('\n');
});

// Presses a key and waits until the command it ran has told its result in the status line (a
// text told twice changes too: it gains a blank).
async function pressAndWait(page, key, modifier = null) {
    const before = await page.$eval('#Status', status => status.textContent);
    if (modifier)
        await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier)
        await page.keyboard.up(modifier);
    await page.waitForFunction(told => document.getElementById('Status').textContent !== told, {}, before);
}

// A program and registers of a fixed sequence of random values, typed into the panels, loaded.
async function loadRandom(page, seed) {
    await page.evaluate((seed, last) => {
        let state = seed;
        const next = () => (state = (state * 1103515245 + 12345) % 2147483648) >> 16;
        for (let number = 1; number <= last; ++number)
            document.getElementById(`Edit${number}`).value = (next() % 16).toString(2).padStart(4, '0');
    }, seed, 148);
    await page.click('#Button2');
    await page.waitForFunction(() => document.getElementById('Status').textContent !== '');
}

const listOf = page => page.$eval('#HistoryList', list => ({
    focused: document.activeElement === list,
    rendered: list.children.length,
    setsize: [...new Set([...list.children].map(option => option.getAttribute('aria-setsize')))],
    selected: [...list.querySelectorAll('[aria-selected="true"]')].map(option => option.getAttribute('aria-posinset')),
    active: list.getAttribute('aria-activedescendant'),
}));

// The same keys sent inside the page, each once the command before it has told its result: a
// long walk without a round trip to the browser per key.
function walkInPage(page, steps, back = steps) {
    return page.evaluate(async (steps, back) => {
        const status = document.getElementById('Status');
        const field = document.getElementById('Edit20');
        const press = async shiftKey => {
            const told = status.textContent;
            field.dispatchEvent(new KeyboardEvent('keydown', { key: 'F8', code: 'F8', shiftKey, bubbles: true }));
            while (status.textContent === told)
                await new Promise(resolve => setTimeout(resolve, 0));
        };
        for (let k = 0; k < steps; ++k)
            await press(false);
        for (let k = 0; k < back; ++k)
            await press(true);
    }, steps, back);
}

eachBrowser(bench => {
    test('steps walked back with Shift+F8 leave the bench as it was before them', async t => {
        const page = await bench.open(t);
        // A few by the real keys.
        await loadRandom(page, 1);
        const before = await benchOf(page);
        await page.focus(`#${programEdit(2, 3)}`);
        const shown = [];
        for (let k = 0; k < 3; ++k) {
            await pressAndWait(page, 'F8');
            shown.push(await benchOf(page));
        }
        await pressAndWait(page, 'F8', 'Shift');
        assert.equal(await benchOf(page), shown[1], 'back to step 2');
        await pressAndWait(page, 'F8', 'Shift');
        assert.equal(await benchOf(page), shown[0], 'back to step 1');
        await pressAndWait(page, 'F8', 'Shift');
        assert.equal(await benchOf(page), before, 'back to the load');

        for (const [steps, seed] of [[100, 2], [1000, 3]]) {
            await loadRandom(page, seed);
            const loaded = await benchOf(page);
            await walkInPage(page, steps);
            assert.equal(await benchOf(page), loaded, `${steps} steps walked back`);
        }
    });

    test('F9 opens the history: rows in sight only, each told its place, the keyboard and a click choose', async t => {
        const page = await bench.open(t, '?lang=en');
        await loadRandom(page, 3);
        await page.focus('#Edit1');
        // The bench after steps 2, 297 and 298 of 300.
        const shown = [];
        let taken = 0;
        for (const step of [2, 297, 298]) {
            await walkInPage(page, step - 1 - taken, 0);
            await pressAndWait(page, 'F8');
            taken = step;
            shown[step] = await benchOf(page);
        }
        await walkInPage(page, 300 - taken, 0);
        await page.keyboard.press('F9');
        await page.waitForFunction(() => !document.getElementById('HistoryPanel').hidden);
        const open = await listOf(page);
        assert.equal(open.focused, true);
        assert.ok(open.rendered < 40, `${open.rendered} rows rendered of 301`);
        assert.deepEqual(open.setsize, ['301']);
        assert.deepEqual(open.selected, ['301']);
        assert.equal(open.active, 'HistoryRow300');
        const heading = await page.$eval('.history-head', head => head.textContent);
        assert.equal(heading, 'StepWordWhat it did');
        const last = await page.$eval('#HistoryRow300', row => [...row.children].map(cell => cell.textContent));
        const status = await page.$eval('#Status', status => status.textContent);
        assert.deepEqual(last.slice(0, 1), ['300']);
        assert.equal(last[2], status.replace(/\u00a0$/, ''));

        // Home, then Down twice and Enter: the bench after step 2.
        await page.keyboard.press('Home');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowDown');
        await pressAndWait(page, 'Enter');
        assert.equal(await benchOf(page), shown[2]);
        assert.deepEqual((await listOf(page)).selected, ['3']);
        // End renders the last rows again; a click on one goes there.
        await page.keyboard.press('End');
        await page.waitForSelector('#HistoryRow298');
        const before = await page.$eval('#Status', status => status.textContent);
        await page.click('#HistoryRow298');
        await page.waitForFunction(told => document.getElementById('Status').textContent !== told, {}, before);
        assert.equal(await benchOf(page), shown[298]);

        // Shift+F8 from the list; a step after it drops the steps after the bench's.
        await pressAndWait(page, 'F8', 'Shift');
        assert.equal(await benchOf(page), shown[297]);
        await pressAndWait(page, 'F8');
        assert.deepEqual((await listOf(page)).setsize, ['299']);
        assert.deepEqual(await axeViolations(page), [], 'the history open');
    });

    test('the menu Tools holds the step back and the history', async t => {
        const page = await bench.open(t);
        await loadRandom(page, 4);
        await page.click('#Button5');
        await page.waitForFunction(() => document.getElementById('PCEdit').classList.contains('changed'));
        await toolsMenu(page, 'mnuStepBack');
        await page.waitForFunction(() => document.querySelectorAll('#Form1 input.changed').length === 0);
        // "Начало прогона, ..."
        const status = await page.$eval('#Status', status => status.textContent);
        assert.ok(status.startsWith(cp1251('CD E0 F7 E0 EB EE 20 EF F0 EE E3 EE ED E0')), status);
        await toolsMenu(page, 'mnuHistory');
        await page.waitForFunction(() => document.activeElement.id === 'HistoryList');
        assert.deepEqual((await listOf(page)).setsize, ['2']);
    });

    // The first example against a reference that adds 4 instead of 3 in word 1.
    test('the comparison with a reference goes to the step that differs and names the fields', async t => {
        const page = await bench.open(t, '?lang=en&example=first');
        await page.waitForFunction(() => document.getElementById('Status').textContent.startsWith('Opened'));
        const reference = Buffer.from(firstExample);
        reference[8] = 4;
        await chooseFile(page, () => toolsMenu(page, 'mnuCompare'), { name: 'reference.rom', bytes: reference });
        await page.waitForFunction(() => document.getElementById('Status').textContent.startsWith('Step 2'));
        const status = await page.$eval('#Status', status => status.textContent);
        assert.ok(status.startsWith('Step 2 parts from the reference reference.rom: '), status);
        assert.ok(status.includes("RON1 = 1000, the reference's 1001"), status);
        const list = await listOf(page);
        assert.deepEqual([list.focused, list.setsize, list.selected], [true, ['3'], ['3']]);
        assert.equal(await page.$eval('#PCEdit', field => field.value), '0010');
        assert.equal(await page.title().then(title => title.endsWith('first.rom')), true, 'the document keeps its file');
    });
});
