// The picture of the data path in the page: F7 and the menu entry open it; it draws every unit
// and wire of the form's tables, the same the window draws; a step draws what it used thick and
// solid, in forced colours too, and pictures of steps with different sources differ there and
// only there; it is named, described by the step's sentence, every unit reached by Tab and
// named with its value; axe-core finds nothing with it shown.

import assert from 'node:assert/strict';

import { axeViolations, click, eachBrowser, fill, layoutOf, programEdit, test, toolsMenu } from './support.mjs';

const lit = page => page.$$eval('#DataPath .lit', elements => elements.map(element => element.dataset.name).sort());
const drawn = page => page.$$eval('#DataPath [data-name]', elements => elements.map(element => element.dataset.name));
// How the wire is stroked: width and dashes.
const stroke = (page, name) => page.$eval(`#DataPath [data-name="${name}"] polyline`, line => {
    const style = getComputedStyle(line);
    return [style.strokeWidth, style.strokeDasharray];
});
const Thick = ['3px', 'none'];
const Thin = ['1px', '4px, 3px'];

// Word 0's operand source (M0) typed, the panels loaded, one step.
async function stepWith(page, source) {
    await click(page, 'Button3');
    await fill(page, programEdit(0, 4), source);
    await click(page, 'Button2');
    await click(page, 'Button5');
}

eachBrowser(bench => {
    test('F7 opens the picture, which draws every unit and wire of the tables', async t => {
        const page = await bench.open(t);
        assert.equal(await page.$eval('#DataPathPanel', panel => panel.hidden), true);
        await page.focus('#Edit1');
        await page.evaluate(() => addEventListener('keydown', event => {
            window.prevented = event.defaultPrevented;
        }, { once: true }));
        await page.keyboard.press('F7');
        assert.equal(await page.evaluate(() => window.prevented), true, 'the browser does nothing of its own with F7');
        assert.equal(await page.$eval('#DataPathPanel', panel => panel.hidden), false);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'PathPC');

        const { path } = await layoutOf(page);
        const names = [...path.units, ...path.wires].map(element => element.name).sort();
        assert.deepEqual((await drawn(page)).sort(), names);
        assert.deepEqual(await lit(page), [], 'nothing lit before a step');
    });

    test('a step draws the inputs it took thick and solid, the others thin and dashed', async t => {
        const page = await bench.open(t);
        await toolsMenu(page, 'mnuDataPath');
        const inputs = ['DR', 'RQS', 'RonAR', 'RonAS', 'RonBS'];
        const cases = [
            { name: 'RON(A), RQ', source: '0000', thick: ['RQS', 'RonAR'] },
            { name: 'D, 0', source: '0111', thick: ['DR'] },
            { name: '0, RON(B)', source: '0011', thick: ['RonBS'] },
        ];
        for (const { name, source, thick } of cases) {
            await stepWith(page, source);
            const seen = [];
            for (const wire of inputs)
                seen.push([wire, await stroke(page, wire)]);
            assert.deepEqual(seen, inputs.map(wire => [wire, thick.includes(wire) ? Thick : Thin]), name);
        }
        const value = await page.$eval('#DataPath [data-name="DR"] text', text => text.textContent);
        assert.equal(value, '0000', 'the wire shows its value in binary');
    });

    test('pictures of two steps with different sources differ at the sources, not elsewhere', async t => {
        const page = await bench.open(t);
        await toolsMenu(page, 'mnuDataPath');
        const picture = await page.$('#DataPath');
        // A part of the picture, given in the picture's own pixels (the page may draw it smaller).
        const shot = async ([x, y, width, height]) => {
            const scale = (await picture.boundingBox()).width / 780;
            const clip = { x: x * scale, y: y * scale, width: width * scale, height: height * scale };
            return Buffer.from(await picture.screenshot({ clip })).toString('base64');
        };
        const dr = [700, 140, 16, 30];   // the wire D to R, along its run down
        const rqs = [496, 150, 20, 12];  // the wire PQ to S
        const stack = [20, 320, 240, 72];  // the stack, used by neither step
        await stepWith(page, '0000');
        const first = [await shot(dr), await shot(rqs), await shot(stack)];
        await stepWith(page, '0111');
        const second = [await shot(dr), await shot(rqs), await shot(stack)];
        assert.notEqual(first[0], second[0], 'D to R');
        assert.notEqual(first[1], second[1], 'PQ to S');
        assert.equal(first[2], second[2], 'the stack');
    });

    test('the picture is named and described by the step\'s sentence; each unit says its name and value', async t => {
        const page = await bench.open(t, '?lang=en');
        await click(page, 'Button5');
        await page.keyboard.press('F7');
        const picture = await page.$eval('#DataPath', svg => ({
            role: svg.getAttribute('role'),
            name: document.getElementById(svg.getAttribute('aria-labelledby')).textContent,
            description: document.getElementById(svg.getAttribute('aria-describedby')).textContent,
        }));
        assert.deepEqual(picture, {
            role: 'group', name: 'Data path',
            description: await page.$eval('#Status', status => status.textContent),
        });
        const names = [];
        for (let i = 0; i < 4; ++i) {
            names.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label')));
            await page.keyboard.press('Tab');
        }
        assert.deepEqual(names, ['PC: 0001', 'Microprogram memory: 0000', 'Word executed: 0000', 'StReg: 0001']);
    });

    test('axe-core finds nothing with the picture shown', async t => {
        const page = await bench.open(t);
        await click(page, 'Button5');
        await page.keyboard.press('F7');
        assert.deepEqual(await axeViolations(page), []);
    });
});

eachBrowser(bench => {
    test('forced colours keep the difference between lit and faint by width and dashes', async t => {
        const page = await bench.open(t);
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', {
            features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }],
        });
        await click(page, 'Button5');
        await page.keyboard.press('F7');
        assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
        assert.deepEqual([await stroke(page, 'DR'), await stroke(page, 'RQS')], [Thick, Thin]);
    });
}, ['chromium']);
