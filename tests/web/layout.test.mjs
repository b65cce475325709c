// The bench as the window shows it: every control at its table place inside Form1, the
// start-up state, the tab order and the scaling of a small browser window.

import assert from 'node:assert/strict';

import { captionOf, cp1251, eachBrowser, fieldsOf, layoutOf, test } from './support.mjs';

// Boxes relative to the client area Form1.
async function boxesIn(page, selectors) {
    return page.evaluate(selectors => {
        const client = document.getElementById('Form1').getBoundingClientRect();
        return selectors.map(selector => {
            const box = document.querySelector(selector).getBoundingClientRect();
            return { left: box.left - client.left, top: box.top - client.top, width: box.width, height: box.height };
        });
    }, selectors);
}

// Firefox places boxes in sixtieths of a pixel.
const FirefoxLayoutUnit = 1 / 60;

// Boxes in the viewport.
function boxesOf(page, selectors) {
    return Promise.all(selectors.map(async selector => (await page.$(selector)).boundingBox()));
}

eachBrowser(bench => {
    test('every control stands at its table place inside Form1 under the menu bar', async t => {
        const page = await bench.open(t);
        const layout = await layoutOf(page);
        const placed = [...layout.controls, ...layout.grids];
        const boxes = await boxesIn(page, placed.map(control => `#${control.name}`));
        placed.forEach((control, i) => {
            const { left, top, width, height } = control;
            assert.deepEqual(boxes[i], { left, top, width, height }, control.name);
        });

        const labels = await page.$$eval('#Form1 .label', spans =>
            spans.map(span => ({ text: span.textContent, left: span.offsetLeft, top: span.offsetTop })));
        assert.deepEqual(labels, layout.labels.map(({ text, left, top }) => ({ text, left, top })));

        const [client, bar] = await boxesOf(page, ['#Form1', '#MainMenu1']);
        assert.deepEqual([client.width, client.height], [layout.width, layout.height]);
        assert.equal(client.y, bar.y + bar.height);
    });

    test('the menu bar holds the file menu, the report and the tools with the examples and the keys', async t => {
        const page = await bench.open(t);
        const shown = await page.$$eval('#MainMenu1 button', buttons => buttons.map(b => [b.id, b.textContent]));
        const { menu } = await layoutOf(page);
        const examples = menu[2].items[0].items.map(({ name, text }) => [name, text]);
        assert.equal(examples.length, 12);
        assert.deepEqual(shown, [
            ['N1', cp1251('D4 E0 E9 EB')], // Файл
            ['mnuNew', cp1251('CD EE E2 FB E9')], // Новый
            ['mnuOpen', cp1251('CE F2 EA F0 FB F2 FC')], // Открыть
            ['mnuSave', cp1251('D1 EE F5 F0 E0 ED E8 F2 FC')], // Сохранить
            ['mnuSaveAs', cp1251('D1 EE F5 F0 E0 ED E8 F2 FC 20 EA E0 EA')], // Сохранить как
            ['mnuClose', cp1251('C2 FB E9 F2 E8')], // Выйти
            ['', ''],
            ['mnuReport', cp1251('CE F2 F7 E5 F2')], // Отчет
            ['mnuTools', cp1251('D1 E5 F0 E2 E8 F1')], // Сервис
            ['mnuExamples', cp1251('CF F0 E8 EC E5 F0 FB')], // Примеры
            ...examples,
            // "Проверить по лабораторной..."
            ['mnuCheckLab', cp1251('CF F0 EE E2 E5 F0 E8 F2 FC 20 EF EE 20 EB E0 E1 EE F0 E0 F2 EE F0 ED EE E9 2E 2E 2E')],
            // "Копировать ссылку на программу"
            ['mnuCopyLink', cp1251('CA EE EF E8 F0 EE E2 E0 F2 FC 20 F1 F1 FB EB EA F3 20 ED E0 20 EF F0 EE E3 F0 E0 EC EC F3')],
            ['mnuStepBack', cp1251('D8 E0 E3 20 ED E0 E7 E0 E4')], // Шаг назад
            ['mnuHistory', cp1251('C8 F1 F2 EE F0 E8 FF 20 F8 E0 E3 EE E2')], // История шагов
            // "Сравнить с эталоном..."
            ['mnuCompare', cp1251('D1 F0 E0 E2 ED E8 F2 FC 20 F1 20 FD F2 E0 EB EE ED EE EC 2E 2E 2E')],
            ['mnuDataPath', cp1251('D2 F0 E0 EA F2 20 E4 E0 ED ED FB F5')], // Тракт данных
            ['mnuKeys', cp1251('CA EB E0 E2 E8 F8 E8')], // Клавиши
        ]);
    });

    test('start-up: the caption in the title, the default program, empty decode lines, no marker', async t => {
        const page = await bench.open(t);
        // "Эмулятор микротренажера Ventrik", then nine blanks
        const caption =
            cp1251('DD EC F3 EB FF F2 EE F0 20 EC E8 EA F0 EE F2 F0 E5 ED E0 E6 E5 F0 E0 20 56 65 6E 74 72 69 6B') +
            ' '.repeat(9);
        assert.equal(await captionOf(page), caption);
        assert.equal(await page.title(), caption.trimEnd());

        const fields = await fieldsOf(page);
        const defaultWord = ['0000', '0000', '0000', '0100', '0111', '0001', '0010', '0000'];
        for (let n = 1; n <= 128; ++n)
            assert.equal(fields[`Edit${n}`], defaultWord[(n - 1) % 8], `Edit${n}`);
        for (let n = 129; n <= 148; ++n)
            assert.equal(fields[`Edit${n}`], '0000', `Edit${n}`);
        for (let n = 149; n <= 164; ++n)
            assert.equal(fields[`Edit${n}`], '', `Edit${n}`);
        for (const name of ['SPEdit', 'PCEdit', 'RQEdit', 'FlagsEdit', 'VS1OutEdit', 'VU1OutEdit', 'StRegEdit'])
            assert.equal(fields[name], '0000', name);
        const colours = await page.$$eval('#Form1 input', inputs =>
            [...new Set(inputs.map(i => getComputedStyle(i).backgroundColor))]);
        assert.deepEqual(colours, ['rgb(255, 255, 255)']);
    });

    // A grid takes the focus on its table, inside the placed control.
    test('Tab walks the controls in the window tab order', async t => {
        const page = await bench.open(t);
        const { tabOrder } = await layoutOf(page);
        await page.focus(`#${tabOrder[0]}`);
        const walked = [tabOrder[0]];
        for (let i = 1; i < tabOrder.length; ++i) {
            await page.keyboard.press('Tab');
            walked.push(await page.evaluate(() => document.activeElement.closest('[id]').id));
        }
        assert.deepEqual(walked, tabOrder);
    });

    // Shrunk, the bench's smallest text, 11 pixels, is drawn at 9 pixels or more.
    test('the bench keeps its size in a roomy window, shrinks whole in a small one, and scrolls in a smaller', async t => {
        const readable = 9 / 11;
        const sizes = [
            { viewport: { width: 1024, height: 768 }, scale: 1, scrolls: false },
            { viewport: { width: 700, height: 700 }, scale: 700 / 785, scrolls: false },
            { viewport: { width: 500, height: 700 }, scale: readable, scrolls: true },
            { viewport: { width: 800, height: 640 }, scale: null, scrolls: false }, // set by the height
            { viewport: { width: 800, height: 400 }, scale: readable, scrolls: true },
        ];
        for (const { viewport, scale, scrolls } of sizes) {
            const size = `${viewport.width} x ${viewport.height}`;
            const page = await bench.open(t, '', viewport);
            const [client, whole] = await boxesOf(page, ['#Form1', '#Bench']);
            const factor = client.width / 785;
            assert.ok(Math.abs(client.height - 665 * factor) < FirefoxLayoutUnit, `${size}: scaled as a whole`);
            const fits = whole.width <= viewport.width + 0.5 && whole.height <= viewport.height + 0.5;
            assert.equal(fits, !scrolls, `${size}: fits`);
            const scrollable = await page.evaluate(() => {
                const page = document.documentElement;
                return (page.scrollWidth > innerWidth || page.scrollHeight > innerHeight)
                    && getComputedStyle(page).overflow !== 'hidden';
            });
            assert.equal(scrollable, scrolls, `${size}: scrolls`);
            if (scale !== null)
                assert.ok(Math.abs(factor - scale) < 1e-3, `${size}: ${factor}`);
            else
                assert.ok(Math.abs(whole.height - viewport.height) < 1, `${size}: fills the height`);
        }
    });
});
