// The confirmation prompts in the page: their texts, each answer, the keys that answer them,
// "Выйти" ending the session, and the browser's own question when a tab with work is closed.

import assert from 'node:assert/strict';

import {
    CaptionPrefix, answerSaveDialog, captionOf, click, cp1251, downloadOf, eachBrowser, fileChoosersOpened, fileMenu,
    hidden, isShown, messageOf, openFile, pressButton, shown, test,
} from './support.mjs';

// "Общий.rom"
const NewName = cp1251('CE E1 F9 E8 E9 2E 72 6F 6D');

// The prompts, line by line.
const NewFilePrompt = [
    cp1251('CE F2 EA F0 FB F2 20 CD EE E2 FB E9 20 F4 E0 E9 EB 20 21'), // "Открыт Новый файл !"
    cp1251('D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20'), // "Сохранить его "
    // "перед созданием другого файла?"
    cp1251('EF E5 F0 E5 E4 20 F1 EE E7 E4 E0 ED E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0 3F'),
].join('\n');
// " Открыт Файл " name " !"
const OpenedFile = name => cp1251('20 CE F2 EA F0 FB F2 20 D4 E0 E9 EB 20') + name + ' !';
const OpenPrompt = name => [
    OpenedFile(name),
    // "Сохранить его перед открытием другого файла ?"
    cp1251('D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20 EF E5 F0 E5 E4 20 EE F2 EA F0 FB F2 E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0 20 3F'),
].join('\n');
const ExitPrompt = name => [
    OpenedFile(name),
    // "Сохранить его перед выходом ?"
    cp1251('D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20 EF E5 F0 E5 E4 20 E2 FB F5 EE E4 EE EC 20 3F'),
].join('\n');
const OldFilePrompt = name => [
    cp1251('CE F2 EA F0 FB F2 20 F4 E0 E9 EB 20') + name + ' !', // "Открыт файл " name " !"
    cp1251('D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20'), // "Сохранить его "
    // "перед созданием другого файла ?"
    cp1251('EF E5 F0 E5 E4 20 F1 EE E7 E4 E0 ED E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0 20 3F'),
].join('\n');

// Waits for the prompt and gives its title and text.
async function shownPrompt(page) {
    await shown(page, 'ConfirmDialog');
    return [await page.$eval('#ConfirmTitle', title => title.textContent), await messageOf(page, 'ConfirmDialog')];
}

async function answer(page, button) {
    await pressButton(page, 'ConfirmDialog', button);
    await hidden(page, 'ConfirmDialog');
}

// The document bound to a file: opened from "bound.rom".
async function openBound(page) {
    await openFile(page, { name: 'bound.rom', bytes: Buffer.alloc(128) });
    await page.waitForFunction(() => document.title.endsWith('bound.rom'));
    assert.equal(await fileChoosersOpened(page), 1, 'Open showed one file chooser');
}

eachBrowser(bench => {
    test('New after a load asks about the new file; No, Cancel and Yes do what they say', async t => {
        const blanks = CaptionPrefix + ' '.repeat(5);
        const cases = [
            { answer: 'No', caption: CaptionPrefix + NewName },
            { answer: 'Cancel', caption: blanks },
        ];
        for (const { answer: button, caption: expected } of cases) {
            const page = await bench.open(t, '?download');
            await click(page, 'Button2');
            await fileMenu(page, 'mnuNew');
            assert.deepEqual(await shownPrompt(page), ['Confirm', NewFilePrompt]);
            await answer(page, button);
            assert.equal(await captionOf(page), expected, button);
        }

        const page = await bench.open(t, '?download');
        await click(page, 'Button2');
        await fileMenu(page, 'mnuNew');
        const saved = await downloadOf(page, async () => {
            await answer(page, 'Yes');
            await answerSaveDialog(page, 'SaveDialog1', 'kept');
        });
        assert.equal(saved.name, 'kept.rom');
        assert.equal(await captionOf(page), CaptionPrefix + NewName);
    });

    test('a document bound to a file names it in the prompts of New, Open and closing', async t => {
        const cases = [
            { item: 'mnuNew', text: OldFilePrompt('bound.rom') },
            { item: 'mnuOpen', text: OpenPrompt('bound.rom') },
            { item: 'mnuClose', text: ExitPrompt('bound.rom') },
        ];
        for (const { item, text } of cases) {
            const page = await bench.open(t);
            await openBound(page);
            const choosers = await fileChoosersOpened(page);
            await fileMenu(page, item);
            assert.deepEqual(await shownPrompt(page), ['Confirm', text], item);
            await answer(page, 'Cancel');
            assert.equal(await captionOf(page), CaptionPrefix + 'bound.rom', item);
            assert.equal(await fileChoosersOpened(page), choosers, item);
            assert.ok(await isShown(page, '#Form1'), item);
        }
    });

    test('keys answer a prompt: Esc cancels, "n" says No, Enter takes the default Yes', async t => {
        const cases = [
            { key: 'Escape', caption: CaptionPrefix + ' '.repeat(5), saveDialog: false },
            { key: 'n', caption: CaptionPrefix + NewName, saveDialog: false },
            { key: 'Enter', caption: CaptionPrefix + ' '.repeat(5), saveDialog: true },
        ];
        for (const { key, caption: expected, saveDialog } of cases) {
            const page = await bench.open(t, '?download');
            await click(page, 'Button2');
            await fileMenu(page, 'mnuNew');
            await shown(page, 'ConfirmDialog');
            await page.keyboard.press(key);
            await hidden(page, 'ConfirmDialog');
            assert.equal(await isShown(page, '#SaveDialog1'), saveDialog, key);
            if (saveDialog)
                await answerSaveDialog(page, 'SaveDialog1', null);
            assert.equal(await captionOf(page), expected, key);
        }
    });

    test('"Выйти" ends the session as closing the window does, asking first when there is work', async t => {
        // "Работа эмулятора Ventrik завершена."
        const ended = cp1251(
            'D0 E0 E1 EE F2 E0 20 FD EC F3 EB FF F2 EE F0 E0 20 56 65 6E 74 72 69 6B 20 E7 E0 E2 E5 F0 F8 E5 ED E0 2E');
        const cases = [
            { load: false, answers: [] },
            { load: true, answers: ['Cancel', 'No'] },
        ];
        for (const { load, answers } of cases) {
            const page = await bench.open(t);
            if (load)
                await click(page, 'Button2');
            for (const button of answers) {
                await fileMenu(page, 'mnuClose');
                assert.deepEqual(await shownPrompt(page), ['Confirm', ExitPrompt(' '.repeat(5))]);
                await answer(page, button);
            }
            if (!load)
                await fileMenu(page, 'mnuClose');
            await page.waitForSelector('#Ended', { visible: true });
            assert.equal(await page.$('#Form1'), null);
            assert.equal(await page.$eval('#Ended .ended', heading => heading.textContent), ended);
        }
    });

    test('closing the tab asks the browser\'s question only when there is work to lose', async t => {
        for (const load of [false, true]) {
            const page = await bench.open(t);
            if (load)
                await click(page, 'Button2');
            const asked = [];
            page.on('dialog', dialog => {
                asked.push(dialog.type());
                dialog.accept();
            });
            const closed = new Promise(resolve => page.once('close', resolve));
            await page.close({ runBeforeUnload: true });
            await closed;
            assert.deepEqual(asked, load ? ['beforeunload'] : [], `loaded: ${load}`);
        }
    });
});
