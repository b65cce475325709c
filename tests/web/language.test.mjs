// The page in each language of the module's catalogue: "?lang=en" shows the bench, its menus,
// boxes, name dialog and the end of the session in English, and nothing in the page is
// Cyrillic; without it, or with a language the module lacks, the page is the Russian bench.

import assert from 'node:assert/strict';

import {
    CaptionPrefix, captionOf, click, eachBrowser, fileMenu, hasCyrillic, hidden, layoutOf, messageOf, pressButton,
    shown, test, toolsMenu,
} from './support.mjs';

// Every text of the page a user sees or a screen reader reads: the rendered text, the title and
// every attribute that names or describes an element.
function pageTexts() {
    const texts = [document.title, document.body.innerText];
    for (const element of document.querySelectorAll('*'))
        for (const attribute of ['aria-label', 'aria-description', 'title', 'value'])
            if (element.hasAttribute(attribute))
                texts.push(element.getAttribute(attribute));
    return texts;
}

async function assertNoCyrillic(page, when) {
    for (const text of await page.evaluate(pageTexts))
        assert.equal(hasCyrillic(text), false, `${when}: ${text}`);
}

// The shown box's title and the texts of its buttons.
function boxOf(page, id) {
    return page.$eval(`#${id}`, box => [
        box.querySelector('.caption').textContent,
        [...box.querySelectorAll('button')].map(button => button.textContent),
    ]);
}

eachBrowser(bench => {
    test('?lang=en shows the bench, its menus, boxes and the end of the session in English', async t => {
        const page = await bench.open(t, '?lang=en&download');
        const layout = await layoutOf(page, 'en');
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        assert.equal(await captionOf(page), `Ventrik micro-trainer emulator${' '.repeat(9)}`);
        assert.deepEqual(
            await page.$$eval('#Form1 .label', labels => labels.map(label => label.textContent)),
            layout.labels.map(label => label.text));
        assert.deepEqual(await page.$$eval('#Form1 > button', buttons => buttons.map(b => b.textContent)),
            ['Load commands', 'Reset regs. and flags', 'Execute command']);
        assert.deepEqual(await page.$$eval('#Form1 th', cells => cells.map(cell => cell.textContent)),
            layout.grids.flatMap(grid => grid.cells[0]));
        assert.deepEqual(await page.$$eval('#MainMenu1 button', items => items.map(item => item.textContent)),
            ['File', 'New', 'Open', 'Save', 'Save as', 'Exit', '', 'Report', 'Tools', 'Examples',
                ...layout.menu[2].items[0].items.map(item => item.text), 'Check against a lab...',
                'Copy link to the program', 'Step back', 'Step history',
                'Compare with a reference...', 'Data path', 'Keys']);
        await assertNoCyrillic(page, 'start-up');

        await click(page, 'Button2');
        await fileMenu(page, 'mnuNew');
        await shown(page, 'ConfirmDialog');
        assert.deepEqual(await boxOf(page, 'ConfirmDialog'), ['Confirm', ['Yes', 'No', 'Cancel']]);
        assert.equal(await messageOf(page, 'ConfirmDialog'),
            'A new file is open.\nSave it before creating another file?');
        await assertNoCyrillic(page, 'prompt');
        await pressButton(page, 'ConfirmDialog', 'Cancel');
        await hidden(page, 'ConfirmDialog');

        await fileMenu(page, 'mnuSaveAs');
        await shown(page, 'SaveDialog1');
        assert.deepEqual(await boxOf(page, 'SaveDialog1'), ['Save As', ['OK', 'Cancel']]);
        assert.deepEqual(
            await page.$$eval('#SaveDialog1 .fields :is(label, span)', texts => texts.map(e => e.textContent)),
            ['File name:', 'Save as type:', 'Ventrik bench files']);
        await assertNoCyrillic(page, 'name dialog');
        await page.keyboard.press('Escape');
        await hidden(page, 'SaveDialog1');

        await fileMenu(page, 'mnuClose');
        await shown(page, 'ConfirmDialog');
        assert.equal(await messageOf(page, 'ConfirmDialog'), `File ${' '.repeat(5)} is open.\nSave it before exiting?`);
        await pressButton(page, 'ConfirmDialog', 'No');
        await shown(page, 'Ended');
        assert.deepEqual(await page.$$eval('#Ended > *', lines => lines.map(line => line.textContent)),
            ['The Ventrik emulator has finished.', 'To start again, reload the page.']);
        await assertNoCyrillic(page, 'after Exit');

        const example = await bench.open(t, '?lang=en');
        await toolsMenu(example, 'mnuExampleMultiply');
        await shown(example, 'InfoDialog');
        assert.deepEqual(await boxOf(example, 'InfoDialog'), ['Multiplication by shift and add', ['OK']]);
        await assertNoCyrillic(example, 'an example');
    });

    test('without ?lang, or with a language the module lacks, the page is the Russian bench', async t => {
        for (const address of ['', '?lang=ru', '?lang=xx', '?lang=EN']) {
            const page = await bench.open(t, address);
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru', address);
            assert.equal(await captionOf(page), CaptionPrefix + ' '.repeat(5), address);
            assert.deepEqual(await page.$$eval('#Form1 .label', labels => labels.map(label => label.textContent)),
                (await layoutOf(page)).labels.map(label => label.text), address);
        }
    });
});
