// What the browser tests share: the built page served from this machine, headless Chromium,
// a fresh page per test, and the program's texts written as Windows-1251 bytes.

import { readFile } from 'node:fs/promises';
import { after, before } from 'node:test';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(here, '../../build-web/web');
export const goldenFolder = resolve(here, 'golden');

const ChromiumFlags = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];
// Roomy enough for the whole bench at its own size.
export const Viewport = { width: 1024, height: 768 };

// Starts the server and the browser for the tests of one file; `bench.open()` gives each test
// its own page, closed after it.
export function useBench() {
    const bench = { server: null, url: '', browser: null };
    before(async () => {
        ({ server: bench.server, url: bench.url } = await serve(builtPage, 0));
        bench.browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ChromiumFlags });
    });
    after(async () => {
        await bench.browser?.close();
        bench.server?.close();
    });
    // A started page; `address` is what follows the folder, for example "?download"; `before`
    // runs in the page ahead of its own script. Errors of the page's own script fail the test
    // at its end.
    bench.open = async (t, address = '', viewport = Viewport, before = null) => {
        const context = await bench.browser.newContext({ viewport, acceptDownloads: true });
        const page = await context.newPage();
        if (before)
            await page.addInitScript(before);
        const errors = [];
        page.on('pageerror', error => errors.push(error.message));
        t.after(async () => {
            await context.close();
            if (errors.length)
                throw new Error(`page errors: ${errors.join('; ')}`);
        });
        await page.goto(bench.url + address);
        await page.waitForSelector('html[data-ready]', { state: 'attached' });
        return page;
    };
    return bench;
}

// A text from its Windows-1251 bytes in hex ("D0 CE CD" or "d0cecd").
export function cp1251(hex) {
    return new TextDecoder('windows-1251').decode(Buffer.from(hex.replace(/\s/g, ''), 'hex'));
}

// The layout tables as the module hands them to the page.
export function layoutOf(page) {
    return page.evaluate(async () => {
        const module = await VentrikModule({ page: {} });
        return JSON.parse(module.ccall('VentrikLayout', 'string', [], []));
    });
}

// The name of the field of word `word`, byte `byte` (0 D .. 7 AR).
export function programEdit(word, byte) {
    return `Edit${8 * word + byte + 1}`;
}

// The background colour of every program field of a row, or of all eight when they agree.
export async function rowColour(page, word) {
    const colours = await page.evaluate(
        names => names.map(name => getComputedStyle(document.getElementById(name)).backgroundColor),
        Array.from({ length: 8 }, (_, byte) => programEdit(word, byte)),
    );
    return colours.every(colour => colour === colours[0]) ? colours[0] : colours;
}

// The text of the shown modal box's message, lines joined by "\n".
export function messageOf(page, id) {
    return page.locator(`#${id} .message`).textContent();
}

// Runs a command of the menu "Файл".
export async function fileMenu(page, item) {
    await page.click('#N1');
    await page.click(`#${item}`);
}

// The caption prefix, "Эмулятор микротренажера Ventrik" and four blanks.
export const CaptionPrefix =
    cp1251('DD EC F3 EB FF F2 EE F0 20 EC E8 EA F0 EE F2 F0 E5 ED E0 E6 E5 F0 E0 20 56 65 6E 74 72 69 6B') + ' '.repeat(4);

// The bytes of a download that the action starts, with the name the page gave it.
export async function downloadOf(page, action) {
    const [download] = await Promise.all([page.waitForEvent('download'), action()]);
    return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

// Answers the shown save dialog of the download path with `name` (null: Cancel).
export async function answerSaveDialog(page, id, name) {
    const dialog = page.locator(`#${id}`);
    await dialog.waitFor();
    if (name === null) {
        await dialog.getByRole('button', { name: 'Cancel' }).click();
    } else {
        await dialog.locator('input').fill(name);
        await dialog.getByRole('button', { name: 'OK' }).click();
    }
    await dialog.waitFor({ state: 'hidden' });
}
