// What the browser tests share: the built page served from this machine, Debian's Chromium
// (driven over the DevTools protocol) and Firefox ESR (over WebDriver BiDi) through
// puppeteer-core, a fresh page per test, and the program's texts written as Windows-1251 bytes.
//
// A test file runs its tests once per browser:
//     eachBrowser(bench => {
//         test('...', async t => {
//             const page = await bench.open(t);
//             await click(page, 'Button5');
//             assert.equal(await valueOf(page, 'PCEdit'), '0001');
//         });
//     });
// Each browser is a suite named after it ("chromium", "firefox"), so a failure names its
// browser; eachBrowser(body, ['chromium']) keeps tests to the browsers listed.
//
// The bench (one browser and one server for the tests of one suite; useBench(name) makes one
// in the current suite, as eachBrowser does):
//   bench.name                       "chromium" or "firefox"
//   bench.browser, bench.url         the puppeteer Browser; the address of the served page
//   bench.open(t, address, viewport, before)
//                                    a page of its own browser context, at bench.url + address
//                                    (for example "?download"), started (html[data-ready]);
//                                    `before` runs in the page ahead of its own scripts; the
//                                    page is closed after the test, and errors of its scripts
//                                    fail the test
//   bench.blank(t, viewport, before) the same page before it goes anywhere: go to any address,
//                                    then `await ready(page)`
//   bench.folder()                   a new empty folder, removed with the bench
// Pages and fields (ids without "#"):
//   ready(page), fill(page, id, text) (types as a user would, over the old text),
//   click(page, id), valueOf(page, id), fieldsOf(page) (id -> text of every field),
//   captionOf(page) (the title's text, blanks kept),
//   isShown(page, selector), fileMenu(page, item)
// Modal boxes of the page:
//   shown(page, id), hidden(page, id)         wait for the box to show or to close
//   pressButton(page, id, label)              clicks the button of the box labelled `label`
//   messageOf(page, id)                       the box's message, lines joined by "\n"
//   acceptError(page, message, row)           waits for the error box, checks its message
//                                             (`row` names the case in a failure), presses OK
//   answerSaveDialog(page, id, name)          types `name` and OK (null: Cancel)
// Files:
//   chooseFile(page, action, file)            answers the file chooser that `action` opens with
//                                             `file`: { name, bytes } (written to a folder of
//                                             the page's) or the path of a file
//   openFile(page, file)                      the same through "Открыть"
//   fileChoosersOpened(page)                  how many file choosers the page's file inputs
//                                             have opened (window.fileChoosersOpened)
//   downloadOf(page, action)                  { name, bytes } of the download `action` starts;
//                                             the name is the browser's for the page's (":"
//                                             and the like replaced), the bytes its file's
//   downloadsStarted(page)                    how many downloads the page has started
// Menus:
//   toolsMenu(page, item)     runs an entry of "Сервис": "mnuExamples" opens its submenu,
//                             an example's entry (mnuExampleFirst ...) opens the example
// Accessibility:
//   axeViolations(page, exclude)
//                             every violation axe-core finds of the rules of AxeTags, as
//                             "rule (impact): elements", less the one exception AxeExceptions;
//                             `exclude` (selectors) leaves parts of the page out
// Module and texts:
//   layoutOf(page, language)  the layout tables and page texts in a language ("en"; Russian
//                             without one), programEdit(word, byte), rowColour(page, word),
//                             cp1251(hex), hasCyrillic(text), CaptionPrefix, goldenFolder,
//                             Viewport, Browsers
// Tests:
//   test(name, body)                          node:test's test with a time limit, so that a
//                                             hang fails the test that hangs

import assert from 'node:assert/strict';
import { EventEmitter, once } from 'node:events';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test as nodeTest } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { createRequire } from 'node:module';

import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(here, '../../build-web/web');
export const goldenFolder = resolve(here, 'golden');

// Roomy enough for the whole bench at its own size.
export const Viewport = { width: 1024, height: 768 };

const ChromiumFlags = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    // Headless Chromium cannot answer the File System Access dialogs: the page takes its file
    // input and downloads, and the tests of those dialogs give it stand-ins.
    '--disable-blink-features=FileSystemAccessLocal',
];

const FirefoxPrefs = {
    // puppeteer has Firefox cancel every file chooser at once; the tests answer them.
    'remote.bidi.dismiss_file_pickers.enabled': false,
    // The downloads panel, open after a download, would cancel the next file chooser.
    'browser.download.alwaysOpenPanel': false,
};

// Each browser: how it starts, and how a browser context gets its own download folder and
// reports its downloads to `downloads` (main frame id -> the page's Downloads).
const Launchers = {
    chromium: {
        launch: () => puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ChromiumFlags }),
        async watchDownloads(browser, downloads) {
            const session = await browser.target().createCDPSession();
            const byGuid = new Map();
            session.on('Browser.downloadWillBegin', ({ frameId, guid, suggestedFilename }) => {
                const page = downloads.get(frameId);
                if (!page)
                    return;
                byGuid.set(guid, [page, suggestedFilename]);
                page.begin();
            });
            session.on('Browser.downloadProgress', ({ guid, state, filePath }) => {
                if (state !== 'inProgress' && byGuid.has(guid)) {
                    const [page, name] = byGuid.get(guid);
                    page.end(name, state === 'completed' ? filePath : null);
                }
            });
            return async folder => {
                const context = await browser.createBrowserContext();
                await session.send('Browser.setDownloadBehavior',
                    { behavior: 'allow', downloadPath: folder, browserContextId: context.id, eventsEnabled: true });
                return context;
            };
        },
    },
    firefox: {
        launch: () => puppeteer.launch({
            browser: 'firefox',
            executablePath: '/usr/bin/firefox-esr',
            headless: true,
            extraPrefsFirefox: FirefoxPrefs,
        }),
        async watchDownloads(browser, downloads) {
            // BiDi names the download's file only at its end.
            const names = new Map();
            browser.connection.on('browsingContext.downloadWillBegin', ({ context, url, suggestedFilename }) => {
                const page = downloads.get(context);
                if (!page)
                    return;
                names.set(url, suggestedFilename);
                page.begin();
            });
            browser.connection.on('browsingContext.downloadEnd', ({ context, url, status, filepath }) => {
                downloads.get(context)?.end(names.get(url), status === 'complete' ? filepath : null);
            });
            return folder =>
                browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: folder } });
        },
    },
};
export const Browsers = Object.keys(Launchers);

// The downloads of one page: how many began, and an "end" event with the browser's name for
// each and the file written (null: the browser gave up).
class Downloads extends EventEmitter {
    started = 0;
    begin() {
        ++this.started;
    }
    end(name, path) {
        this.emit('end', { name, path });
    }
}
// Each page's Downloads and the folder of the files it is given to choose.
const pages = new WeakMap();

// Starts the server and the browser `name` for the tests of the current suite.
export function useBench(name) {
    const launcher = Launchers[name];
    const downloads = new Map();
    let server = null;
    let root = '';
    let newContext = null;
    const bench = { name, browser: null, url: '' };
    before(async () => {
        ({ server, url: bench.url } = await serve(builtPage, 0));
        root = await mkdtemp(join(tmpdir(), `ventrik-${name}-`));
        bench.browser = await launcher.launch();
        newContext = await launcher.watchDownloads(bench.browser, downloads);
    });
    after(async () => {
        await bench.browser?.close();
        server?.close();
        if (root)
            await rm(root, { recursive: true, force: true });
    });

    bench.folder = () => mkdtemp(join(root, 'folder-'));

    bench.blank = async (t, viewport = Viewport, before = null) => {
        const context = await newContext(await bench.folder());
        const page = await context.newPage();
        const frame = page.mainFrame()._id;
        const errors = [];
        t.after(async () => {
            await context.close();
            downloads.delete(frame);
            if (errors.length)
                throw new Error(`page errors in ${name}: ${errors.join('; ')}`);
        });
        page.on('pageerror', error => errors.push(error?.message ?? String(error)));
        downloads.set(frame, new Downloads());
        pages.set(page, { downloads: downloads.get(frame), files: await bench.folder() });
        await page.setViewport(viewport);
        await page.evaluateOnNewDocument(countFileChoosers);
        if (before)
            await page.evaluateOnNewDocument(before);
        return page;
    };

    bench.open = async (t, address = '', viewport = Viewport, before = null) => {
        const page = await bench.blank(t, viewport, before);
        await page.goto(bench.url + address);
        await ready(page);
        return page;
    };
    return bench;
}

// A test that waits for ever fails with its name after this long, and the run goes on.
const TestLimitMs = 120_000;

// node:test's test, with that limit.
export function test(name, body) {
    return nodeTest(name, { timeout: TestLimitMs }, body);
}

// Runs `body(bench)` once per browser, each in a suite named after its browser.
export function eachBrowser(body, browsers = Browsers) {
    for (const name of browsers)
        describe(name, () => body(useBench(name)));
}

// Waits until the page has built the bench and started the form.
export async function ready(page) {
    await page.waitForSelector('html[data-ready]');
}

// Types `text` into the field over what it holds, as a user selecting it and typing would.
export async function fill(page, id, text) {
    await page.$eval(`#${id}`, field => {
        field.focus();
        field.select();
    });
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

export async function click(page, id) {
    await page.click(`#${id}`);
}

export function valueOf(page, id) {
    return page.$eval(`#${id}`, field => field.value);
}

// The text of every field of the bench by its id.
export function fieldsOf(page) {
    return page.$$eval('#Form1 input', fields => Object.fromEntries(fields.map(field => [field.id, field.value])));
}

// The text of the title element, blanks kept (document.title trims them).
export function captionOf(page) {
    return page.$eval('title', title => title.textContent);
}

// Whether the element is in the page and rendered.
export async function isShown(page, selector) {
    const element = await page.$(selector);
    return element !== null && element.isVisible();
}

// A text from its Windows-1251 bytes in hex ("D0 CE CD" or "d0cecd").
export function cp1251(hex) {
    return new TextDecoder('windows-1251').decode(Buffer.from(hex.replace(/\s/g, ''), 'hex'));
}

// The caption prefix, "Эмулятор микротренажера Ventrik" and four blanks.
export const CaptionPrefix =
    cp1251('DD EC F3 EB FF F2 EE F0 20 EC E8 EA F0 EE F2 F0 E5 ED E0 E6 E5 F0 E0 20 56 65 6E 74 72 69 6B') + ' '.repeat(4);

// The layout tables as the module hands them to the page, in the language of the code
// `language` (Russian for none).
export function layoutOf(page, language = '') {
    return page.evaluate(async language => {
        const module = await VentrikModule({ page: {} });
        module.ccall('VentrikChooseLanguage', null, ['string'], [language]);
        return JSON.parse(module.ccall('VentrikLayout', 'string', [], []));
    }, language);
}

// Whether a text holds a Cyrillic letter.
export function hasCyrillic(text) {
    return /[\u0400-\u04FF]/.test(text);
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

// Runs a command of the menu "Файл".
export async function fileMenu(page, item) {
    await click(page, 'N1');
    await click(page, item);
}

// Runs an entry of the menu "Сервис", opening the submenu "Примеры" first for an example's.
export async function toolsMenu(page, item) {
    await click(page, 'mnuTools');
    if (item !== 'mnuExamples')
        await click(page, 'mnuExamples');
    await click(page, item);
}

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's rules of WCAG 2.0, 2.1 and 2.2 at levels A and AA, and its best practices.
export const AxeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// The one exception, the bench's fixed geometry: the flag fields F3 and Z of the rows "Flags"
// and "StReg" are 23 and 22 pixels wide and stand a pixel from their neighbours, so they miss
// the 24 pixels, or the spacing, that WCAG 2.2's target size asks; the trainer's layout, which
// students and their instructors know the bench by, places them so. Nothing else is excepted.
export const AxeExceptions = {
    'target-size': ['#F3FlagEdit', '#ZFlagEdit', '#F3StRegEdit', '#ZStRegEdit'],
};

// Every axe-core violation on the page as it stands, at any impact level, as "rule (impact):
// elements", the exception left out, and the parts `exclude` names (selectors) too.
export async function axeViolations(page, exclude = []) {
    await page.addScriptTag({ content: axeSource });
    const violations = await page.evaluate(async (tags, exclude) => {
        const { violations } = await window.axe.run({ include: [['html']], exclude: exclude.map(s => [s]) }, {
            runOnly: { type: 'tag', values: tags },
            resultTypes: ['violations'],
        });
        return violations.map(v => ({ id: v.id, impact: v.impact, targets: v.nodes.map(n => n.target.join(' ')) }));
    }, AxeTags, exclude);
    return violations
        .map(({ id, impact, targets }) => ({ id, impact, targets: targets.filter(t => !AxeExceptions[id]?.includes(t)) }))
        .filter(({ targets }) => targets.length > 0)
        .map(({ id, impact, targets }) => `${id} (${impact}): ${targets.join(', ')}`);
}

// Waits until the modal box `id` shows.
export async function shown(page, id) {
    await page.waitForSelector(`#${id}`, { visible: true });
}

// Waits until the modal box `id` is closed.
export async function hidden(page, id) {
    await page.waitForSelector(`#${id}`, { hidden: true });
}

// Clicks the button of the box `id` whose text is `label`.
export async function pressButton(page, id, label) {
    const button = await page.waitForFunction(
        (id, label) => [...document.querySelectorAll(`#${id} button`)].find(b => b.textContent.trim() === label),
        {}, id, label);
    await button.asElement().click();
    await button.dispose();
}

// The text of the shown modal box's message, lines joined by "\n".
export function messageOf(page, id) {
    return page.$eval(`#${id} .message`, message => message.textContent);
}

// Waits for the error box, checks that it says `message` and closes it with OK.
export async function acceptError(page, message, row = undefined) {
    await shown(page, 'ErrorDialog');
    assert.equal(await messageOf(page, 'ErrorDialog'), message, row);
    await pressButton(page, 'ErrorDialog', 'OK');
    await hidden(page, 'ErrorDialog');
}

// Answers the shown save dialog of the download path with `name` (null: Cancel).
export async function answerSaveDialog(page, id, name) {
    await shown(page, id);
    if (name === null) {
        await pressButton(page, id, 'Cancel');
    } else {
        await page.$eval(`#${id} input`, field => field.select());
        await page.keyboard.press('Backspace');
        await page.keyboard.type(name);
        await pressButton(page, id, 'OK');
    }
    await hidden(page, id);
}

// Answers the file chooser that `action` opens with `file`: { name, bytes } is written to the
// page's folder first (the page reads it after the chooser closed); a string is a file's path.
export async function chooseFile(page, action, file) {
    let path = file;
    if (typeof file !== 'string') {
        path = join(pages.get(page).files, file.name);
        await writeFile(path, file.bytes);
    }
    const [chooser] = await Promise.all([page.waitForFileChooser(), action()]);
    await chooser.accept([path]);
}

// Counts in the page the clicks on file inputs, each of which opens the browser's file chooser.
function countFileChoosers() {
    window.fileChoosersOpened = 0;
    addEventListener('click', event => {
        if (event.target instanceof HTMLInputElement && event.target.type === 'file')
            ++window.fileChoosersOpened;
    }, true);
}

// How many file choosers the page has opened through a file input.
export function fileChoosersOpened(page) {
    return page.evaluate(() => window.fileChoosersOpened);
}

// Chooses `file` in the file chooser that "Открыть" shows.
export function openFile(page, file) {
    return chooseFile(page, () => fileMenu(page, 'mnuOpen'), file);
}

// The bytes of the download that `action` starts, with the name the page gave it.
export async function downloadOf(page, action) {
    const ended = once(pages.get(page).downloads, 'end');
    await action();
    const [{ name, path }] = await ended;
    assert.ok(path, `the download of ${name} failed`);
    const bytes = await readFile(path);
    // Firefox names a download after the files already in the folder ("prog(1).rom").
    await rm(path);
    return { name, bytes };
}

// How many downloads the page has started so far.
export function downloadsStarted(page) {
    return pages.get(page).downloads.started;
}
