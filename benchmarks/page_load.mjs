// The page's size and load time. Run after the web preset's build and the browser tests' npm ci:
//     node benchmarks/page_load.mjs [RUNS]
// Prints the bytes of the served page (and gzip-compressed, as a server may send them), of its
// WebAssembly, and of ventrik.html against the size it is meant to stay under, then for Chromium
// and Firefox the median time from the start of navigation to the bench being ready (the form
// started, every field filled): the served page on a first visit (a fresh browser context,
// served from this machine) and ventrik.html from disk. RUNS 0 prints the sizes alone.

import { createRequire } from 'node:module';
import { readFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { PageFiles } from '../web/bundle.mjs';
import { serve } from '../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(here, '../build-web/web');
const puppeteer = createRequire(resolve(here, '../tests/web/package.json'))('puppeteer-core');
const runs = Number(process.argv[2] ?? 7);

// What ventrik.html is meant to stay under: a file to mail to a student or hand out on a course
// page.
const SingleFileTarget = 600 * 1024;

const ServedFiles = [...PageFiles, 'service-worker.js'];

const Launch = {
    chromium: () => puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                       args: ['--no-sandbox', '--disable-gpu', '--no-first-run'] }),
    firefox: () => puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true }),
};

// Notes the page's clock when the bench becomes ready.
function noteReady() {
    new MutationObserver((_, observer) => {
        if (document.documentElement?.hasAttribute('data-ready')) {
            window.readyAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, { subtree: true, attributeFilter: ['data-ready'] });
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = bytes => `${(bytes / 1024).toFixed(0)} KB`;

async function loadTime(browser, url) {
    const times = [];
    for (let run = 0; run < runs; ++run) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.evaluateOnNewDocument(noteReady);
        await page.goto(url);
        times.push(await page.waitForFunction(() => window.readyAt).then(handle => handle.jsonValue()));
        await context.close();
    }
    return median(times);
}

let served = 0;
let compressed = 0;
for (const name of ServedFiles) {
    const bytes = await readFile(join(builtPage, name));
    served += bytes.length;
    compressed += gzipSync(bytes).length;
}
const single = await readFile(join(builtPage, 'ventrik.html'));
const wasm = await readFile(join(builtPage, 'ventrik.wasm'));
const against = single.length <= SingleFileTarget
    ? `${kb(SingleFileTarget - single.length)} under`
    : `${kb(single.length - SingleFileTarget)} over`;
console.log(`served page: ${kb(served)} (${kb(compressed)} gzip), of which ventrik.wasm ${kb(wasm.length)} `
    + `(${kb(gzipSync(wasm).length)} gzip)`);
console.log(`ventrik.html: ${kb(single.length)} (${kb(gzipSync(single).length)} gzip), ${against} the `
    + `${kb(SingleFileTarget)} target`);
if (runs === 0)
    process.exit(0);

const { server, url } = await serve(builtPage, 0);
for (const [name, launch] of Object.entries(Launch)) {
    const browser = await launch();
    const first = await loadTime(browser, url);
    const fromDisk = await loadTime(browser, pathToFileURL(join(builtPage, 'ventrik.html')).href);
    console.log(`${name}: served page ${first.toFixed(0)} ms, ventrik.html from disk ${fromDisk.toFixed(0)} ms (medians of ${runs})`);
    await browser.close();
}
server.close();
