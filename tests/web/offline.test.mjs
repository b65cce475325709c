// The page without a server: ventrik.html alone runs from disk; the served page is an
// installable app whose service worker keeps it for use with the network off, and whose
// manifest takes the microprogram files.

import assert from 'node:assert/strict';
import { copyFile, cp, readFile, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { serve } from '../../web/serve.mjs';
import { click, eachBrowser, ready, test, valueOf } from './support.mjs';

const builtPage = process.env.VENTRIK_WEB_FOLDER ?? resolve(dirname(fileURLToPath(import.meta.url)), '../../build-web/web');

eachBrowser(bench => {
    test('ventrik.html alone in an empty folder runs from disk', async t => {
        const folder = await bench.folder();
        await copyFile(join(builtPage, 'ventrik.html'), join(folder, 'ventrik.html'));
        const page = await bench.blank(t);
        const requests = [];
        page.on('request', request => requests.push(request.url()));
        const address = pathToFileURL(join(folder, 'ventrik.html')).href;
        await page.goto(address);
        await ready(page);
        await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0001');
        assert.ok(await page.evaluate(() => document.fonts.check('11px "Ventrik Bench"')), 'its own font');
        assert.deepEqual(requests.filter(url => url !== address && !url.startsWith('data:')), [], 'nothing else loaded');
    });

    test('after one visit the page loads and steps with the server gone', async t => {
        const { server, url } = await serve(builtPage, 0);
        const page = await bench.blank(t);
        await page.goto(url);
        await ready(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // The browser may hold a connection open with a request under way: cut it too, or close
        // waits for it.
        const closed = new Promise(done => server.close(done));
        server.closeAllConnections();
        await closed;
        await page.reload();
        await ready(page);
        await click(page, 'Button5');
        assert.equal(await valueOf(page, 'PCEdit'), '0001');
    });

    test('a new version of the page replaces the kept one', async t => {
        const folder = await bench.folder();
        await cp(builtPage, folder, { recursive: true });
        const { server, url } = await serve(folder, 0);
        t.after(() => server.close());
        const page = await bench.blank(t);
        await page.goto(url);
        await ready(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const [kept] = await page.evaluate(() => caches.keys());
        const worker = join(folder, 'service-worker.js');
        await writeFile(worker, (await readFile(worker, 'utf8')).replace(kept, 'ventrik-next'));
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then(registration => registration.update()));
        await page.waitForFunction(async () => (await caches.keys()).join() === 'ventrik-next');
    });
});

eachBrowser(bench => {
    test('the manifest makes an installable app that takes .rom files', async t => {
        const manifest = JSON.parse(await readFile(join(builtPage, 'ventrik.webmanifest'), 'utf8'));
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.file_handlers.map(handler => Object.values(handler.accept).flat()), [['.rom']]);
        const page = await bench.open(t);
        const cdp = await page.createCDPSession();
        const { errors } = await cdp.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // The tests' browser contexts are private windows, where nothing installs.
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors.filter(error => error.errorId !== 'in-incognito'), []);
    });
}, ['chromium']);
