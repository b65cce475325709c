// The page's picture of the data path after a step: the time from a click on "Выполнить
// команды" to the picture marked anew (the step in the module, the marks crossing to the page,
// every unit and wire rewritten), in Chromium and Firefox, against one frame at 60 Hz. Run after
// the web preset's build and the browser tests' npm ci:
//     node benchmarks/path_update.mjs [STEPS]

import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(here, '../build-web/web');
const puppeteer = createRequire(resolve(here, '../tests/web/package.json'))('puppeteer-core');
const steps = Number(process.argv[2] ?? 200);

const FrameMs = 1000 / 60;

const Launch = {
    chromium: () => puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                       args: ['--no-sandbox', '--disable-gpu', '--no-first-run'] }),
    firefox: () => puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true }),
};

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { server, url } = await serve(builtPage, 0);
for (const [name, launch] of Object.entries(Launch)) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    await page.keyboard.press('F7');
    // Times each step in the page: from the click to the sentence the picture is described by
    // changing, then to the next frame (the picture drawn).
    const times = await page.evaluate(async steps => {
        const button = document.getElementById('Button5');
        const sentence = document.getElementById('DataPathSentence');
        const times = [];
        for (let i = 0; i < steps; ++i) {
            const changed = new Promise(resolve =>
                new MutationObserver((_, observer) => { observer.disconnect(); resolve(); })
                    .observe(sentence, { childList: true, characterData: true, subtree: true }));
            const start = performance.now();
            button.click();
            await changed;
            const marked = performance.now();
            await new Promise(resolve => requestAnimationFrame(() => resolve()));
            times.push([marked - start, performance.now() - start]);
        }
        return times;
    }, steps);
    const marked = median(times.map(([m]) => m));
    const framed = median(times.map(([, f]) => f));
    const verdict = marked <= FrameMs ? 'within' : '**missed**:';
    console.log(`${name}: marked ${marked.toFixed(2)} ms after the click, ${verdict} one frame (${FrameMs.toFixed(1)} ms); `
        + `next frame at ${framed.toFixed(1)} ms (medians of ${steps} steps)`);
    await browser.close();
}
server.close();
