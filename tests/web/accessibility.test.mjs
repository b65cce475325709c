// The page as a screen reader and a keyboard user meet it: axe-core finds nothing wrong in any
// state a user can reach (every rule of WCAG 2.2 A and AA and the best practices, with the one
// exception named in support.mjs), the browser's accessibility tree names every field and grid
// as the layout table does, the marker is told in the program fields' descriptions, and the
// menu works from the keyboard alone.

import assert from 'node:assert/strict';

import {
    axeViolations, chooseFile, click, cp1251, eachBrowser, fileMenu, hasCyrillic, hidden, isShown, layoutOf,
    pressButton, programEdit, refusingClipboard, shown, test, toolsMenu,
} from './support.mjs';

// Chromium's accessibility tree: every node that is not ignored, with its role, name and
// description.
async function accessibilityTree(page) {
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes
        .filter(node => !node.ignored)
        .map(node => ({
            role: node.role?.value,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
        }));
}

const focused = page => page.evaluate(() => document.activeElement.id);

// "Только что выполнено" and "Выполняется следующим".
const JustExecuted = cp1251('D2 EE EB FC EA EE 20 F7 F2 EE 20 E2 FB EF EE EB ED E5 ED EE');
const NextToExecute = cp1251('C2 FB EF EE EB ED FF E5 F2 F1 FF 20 F1 EB E5 E4 F3 FE F9 E8 EC');

// axe-core and the keyboard in both browsers.
eachBrowser(bench => {
    test('axe-core finds no violation at start-up, in the examples, after steps, with a box, a prompt, a name dialog, '
        + 'or after Exit', async t => {
        const page = await bench.open(t, '?download');
        assert.deepEqual(await axeViolations(page), [], 'start-up');

        await toolsMenu(page, 'mnuExamples');
        await shown(page, 'mnuExamplesItems');
        assert.deepEqual(await axeViolations(page), [], 'the examples menu');
        await click(page, 'mnuExampleMultiply');
        await shown(page, 'InfoDialog');
        assert.deepEqual(await axeViolations(page), [], 'an example\'s box');
        await page.keyboard.press('Escape');
        await hidden(page, 'InfoDialog');

        await click(page, 'Button5');
        await click(page, 'Button5');
        assert.deepEqual(await axeViolations(page), [], 'after steps: the status line and the cues');
        await page.focus('#Edit1');
        await page.keyboard.press('F1');
        await shown(page, 'KeysDialog');
        assert.deepEqual(await axeViolations(page), [], 'the box of keys');
        await page.keyboard.press('Escape');
        await hidden(page, 'KeysDialog');
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyG');
        await page.keyboard.up('Control');
        await shown(page, 'AskDialog');
        assert.deepEqual(await axeViolations(page), [], 'the box that asks for a word');
        await page.keyboard.press('Escape');
        await hidden(page, 'AskDialog');

        await click(page, 'Button2'); // something to save: the menu commands ask first
        await fileMenu(page, 'mnuNew');
        await shown(page, 'ConfirmDialog');
        assert.deepEqual(await axeViolations(page), [], 'prompt');
        await page.keyboard.press('Escape');
        await hidden(page, 'ConfirmDialog');

        await fileMenu(page, 'mnuSaveAs');
        await shown(page, 'SaveDialog1');
        assert.deepEqual(await axeViolations(page), [], 'name dialog');
        await page.keyboard.press('Escape');
        await hidden(page, 'SaveDialog1');

        await fileMenu(page, 'mnuClose');
        await shown(page, 'ConfirmDialog');
        await pressButton(page, 'ConfirmDialog', 'No');
        await shown(page, 'Ended');
        assert.deepEqual(await axeViolations(page), [], 'after Exit');
    });

    test('axe-core finds no violation with a lab\'s results or a program\'s link in their boxes', async t => {
        const page = await bench.open(t, '', undefined, refusingClipboard);
        const lab = 'title Steps\ncase one step\n steps 1\n expect PC=0001 SP=00\ncase hidden\n expect Z=1\n hidden\n';
        await chooseFile(page, () => toolsMenu(page, 'mnuCheckLab'), { name: 'steps.lab', bytes: Buffer.from(lab) });
        await shown(page, 'LabResults');
        assert.deepEqual(await axeViolations(page), [], 'results');
        await page.keyboard.press('Escape');
        await hidden(page, 'LabResults');

        await toolsMenu(page, 'mnuCopyLink');
        await shown(page, 'LinkDialog');
        assert.deepEqual(await axeViolations(page), [], 'link');
    });

    test('axe-core finds no violation on the English bench', async t => {
        const page = await bench.open(t, '?lang=en');
        assert.deepEqual(await axeViolations(page), []);
    });

    test('F10 or Alt, the arrows and Enter reach Save as and open its dialog', async t => {
        const ways = {
            F10: async page => page.keyboard.press('F10'),
            Alt: async page => {
                await page.keyboard.press('Alt');
                await page.keyboard.press('ArrowDown');
            },
        };
        for (const [way, open] of Object.entries(ways)) {
            const page = await bench.open(t, '?download');
            await page.focus('#Edit37');
            await open(page);
            await shown(page, 'N1Items');
            assert.equal(await focused(page), 'mnuNew', way);
            for (let i = 0; i < 3; ++i)
                await page.keyboard.press('ArrowDown');
            assert.equal(await focused(page), 'mnuSaveAs', way);
            await page.keyboard.press('Enter');
            await shown(page, 'SaveDialog1');
            assert.equal(await isShown(page, '#N1Items'), false, way);
            await page.keyboard.press('Escape');
            await hidden(page, 'SaveDialog1');
            assert.equal(await focused(page), 'Edit37', `${way}: the focus is back`);
        }
    });

    test('from the keyboard Right opens the examples, Left and Escape close them, Enter opens one', async t => {
        const page = await bench.open(t);
        await page.focus('#Edit5');
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'mnuReport');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'mnuTools');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'mnuExamples');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'mnuExampleFirst');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focused(page), 'mnuExampleAlu');
        await page.keyboard.press('ArrowLeft');
        assert.equal(await focused(page), 'mnuExamples');
        assert.equal(await isShown(page, '#mnuExamplesItems'), false, 'Left closes the submenu');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'mnuExampleFirst');
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'mnuExamples', 'Escape steps back to the entry');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('End');
        assert.equal(await focused(page), 'mnuExampleMax');
        await page.keyboard.press('Enter');
        await shown(page, 'InfoDialog');
        await page.keyboard.press('Enter');
        await hidden(page, 'InfoDialog');
        assert.equal(await focused(page), 'Edit5', 'the focus is back');
        assert.ok((await page.title()).endsWith('max.rom'));
    });

    test('in the menu the arrows move, Escape steps back and gives the focus back', async t => {
        const page = await bench.open(t, '?download');
        await page.focus('#Edit5');
        await page.keyboard.press('Alt');
        assert.equal(await focused(page), 'N1');
        assert.equal(await isShown(page, '#N1Items'), false, 'Alt opens no menu');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'mnuReport');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'mnuTools');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'N1', 'round to the first');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'mnuNew');
        await page.keyboard.press('ArrowUp');
        assert.equal(await focused(page), 'mnuClose', 'round to the last; the empty entry is passed over');
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'N1');
        assert.equal(await isShown(page, '#N1Items'), false);
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'Edit5');

        // "Отчет" from the keyboard: its save dialog opens.
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'mnuReport');
        await page.keyboard.press('Enter');
        await shown(page, 'SaveDialog2');
    });
});

// What Chromium's accessibility tree holds.
eachBrowser(bench => {
    test('the accessibility tree names every field and grid as the layout table does', async t => {
        const page = await bench.open(t);
        const layout = await layoutOf(page);
        const tree = await accessibilityTree(page);

        const fields = tree.filter(node => node.role === 'textbox').map(node => node.name);
        const expected = layout.controls.filter(c => c.kind === 'edit').map(c => c.accessibleName);
        assert.equal(fields.length, 181);
        assert.equal(new Set(fields).size, 181, 'distinct names');
        assert.deepEqual(new Set(fields), new Set(expected));
        // "Слово 3, CA" and "РОН 5" (Cyrillic letters)
        assert.ok(fields.includes(cp1251('D1 EB EE E2 EE 20 33 2C 20 43 41')));
        assert.ok(fields.includes(cp1251('D0 CE CD 20 35')));

        const tables = tree.filter(node => node.role === 'table');
        assert.deepEqual(
            tables.map(({ name, description }) => [name, description]),
            layout.grids.map(grid => [grid.accessibleName, grid.accessibleDescription]),
        );
        const headers = tree.filter(node => node.role === 'columnheader').map(node => node.name);
        assert.deepEqual(headers, layout.grids.flatMap(grid => grid.cells[0]).map(text => text.trim()));

        const roles = tree.map(node => node.role);
        for (const role of ['main', 'heading', 'menubar'])
            assert.ok(roles.includes(role), role);
        const menuItems = async () =>
            (await accessibilityTree(page)).filter(node => node.role === 'menuitem').map(node => node.name);
        assert.deepEqual(await menuItems(), layout.menu.map(entry => entry.text));
        await click(page, 'N1');
        const file = layout.menu[0].items.map(item => item.text).filter(text => text); // the empty entry is left out
        const bar = layout.menu.map(entry => entry.text);
        assert.deepEqual((await menuItems()).sort(), [...bar, ...file].sort());
        await toolsMenu(page, 'mnuExamples');
        const tools = layout.menu[2].items.map(item => item.text);
        const examples = layout.menu[2].items[0].items.map(item => item.text);
        assert.deepEqual((await menuItems()).sort(), [...bar, ...tools, ...examples].sort());
    });

    test('in English the accessibility tree names every field, grid and menu item in English', async t => {
        const page = await bench.open(t, '?lang=en');
        const layout = await layoutOf(page, 'en');
        const tree = await accessibilityTree(page);
        const fields = tree.filter(node => node.role === 'textbox').map(node => node.name);
        const expected = layout.controls.filter(c => c.kind === 'edit').map(c => c.accessibleName);
        assert.deepEqual(new Set(fields), new Set(expected));
        assert.equal(new Set(fields).size, fields.length, 'distinct names');
        assert.ok(fields.includes('Word 3, CA') && fields.includes('RON 5'));
        assert.deepEqual(
            tree.filter(node => node.role === 'table').map(({ name, description }) => [name, description]),
            layout.grids.map(grid => [grid.accessibleName, grid.accessibleDescription]),
        );
        await click(page, 'Button5');
        await click(page, 'N1');
        for (const { role, name, description } of await accessibilityTree(page))
            assert.equal(hasCyrillic(name + description), false, `${role}: ${name} ${description}`);
    });

    test('the program rows tell the marker in their descriptions, with the colours', async t => {
        const page = await bench.open(t);
        const told = async () => {
            const descriptions = new Map(
                (await accessibilityTree(page)).filter(node => node.role === 'textbox').map(n => [n.name, n.description]),
            );
            const { controls } = await layoutOf(page);
            const nameOf = new Map(controls.map(c => [c.name, c.accessibleName]));
            return Array.from({ length: 16 }, (_, word) => {
                const texts = new Set(Array.from({ length: 8 }, (_, byte) => descriptions.get(nameOf.get(programEdit(word, byte)))));
                if (texts.size !== 1)
                    return '?';
                const [text] = texts;
                return text === JustExecuted ? 'g' : text === NextToExecute ? 'y' : text === '' ? '.' : '?';
            }).join('');
        };
        assert.equal(await told(), '................');
        await click(page, 'Button5');
        assert.equal(await told(), 'gy..............');
        await click(page, 'Button5');
        assert.equal(await told(), '.gy.............');
        await click(page, 'Button3');
        assert.equal(await told(), '................');
    });

    test('the fields a step changed are described as changed, and the status line is a live region', async t => {
        const page = await bench.open(t);
        await click(page, 'Button5');
        const tree = await accessibilityTree(page);
        const descriptionOf = name => tree.find(node => node.role === 'textbox' && node.name === name).description;
        assert.equal(descriptionOf('PC'), cp1251('E8 E7 EC E5 ED E5 ED EE')); // "изменено"
        assert.equal(descriptionOf('SP'), '');
        const status = tree.find(node => node.role === 'status');
        assert.ok(status, 'a status region');
        assert.equal(status.name, '');
        assert.match(await page.$eval('#Status', element => element.textContent), /^\S+ 0: /);
    });
}, ['chromium']);
