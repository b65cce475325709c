// Builds what the page needs beside its files, in the page's build folder:
//   service-worker.js  the service worker, with the list of the page's files and a cache name
//                      that changes with their contents;
//   ventrik.html       the whole page in one file (module, WebAssembly, styles, scripts, font
//                      and example programs inlined) that runs from disk with no server.
// Run as: node bundle.mjs FOLDER

import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = process.argv[2];
const read = name => readFileSync(join(folder, name));
const text = name => read(name).toString('utf8');

// Every file of the served page, the entry first (the service worker adds itself).
export const PageFiles = [
    'index.html',
    'ventrik.css',
    'ventrik.js',
    'ventrik.wasm',
    'bench.js',
    'menu.js',
    'datapath.js',
    'bridge.js',
    'dialogs.js',
    'files.js',
    'app.js',
    'history.js',
    'fonts/DejaVuSansCondensed.woff2',
    'ventrik.svg',
    'ventrik.webmanifest',
];

// The example programs that the build copied beside the page, which "?example=NAME" opens.
function exampleFiles() {
    const examples = join(folder, 'examples');
    if (!existsSync(examples))
        return [];
    return readdirSync(examples).filter(name => name.endsWith('.rom')).sort().map(name => `examples/${name}`);
}

function writeServiceWorker() {
    const hash = createHash('sha256');
    const kept = [...PageFiles, ...exampleFiles()];
    for (const name of kept)
        hash.update(read(name));
    const files = ['./', ...kept].map(name => `    '${name}',`).join('\n');
    writeFileSync(
        join(folder, 'service-worker.js'),
        `const CacheName = 'ventrik-${hash.digest('hex').slice(0, 16)}';\nconst PageFiles = [\n${files}\n];\n\n` +
            text('service-worker.js.in'),
    );
}

const dataUrl = (type, name) => `data:${type};base64,${read(name).toString('base64')}`;

// A script's text as it may stand inside <script>.
const inlineScript = source => source.replace(/<\/script/gi, '<\\/script');

// The page's modules as one: each after the modules it imports, without its import lines and
// export keywords (their top-level names are all different).
const ImportLine = /^import \{[^}]*\} from '\.\/([\w.]+)';\n/gm;

function joinedModules(entry) {
    const done = new Set();
    const parts = [];
    const add = name => {
        if (done.has(name))
            return;
        done.add(name);
        const source = text(name);
        for (const [, imported] of source.matchAll(ImportLine))
            add(imported);
        parts.push(`// ${name}\n${source.replace(ImportLine, '').replace(/^export /gm, '')}`);
    };
    add(entry);
    return parts.join('\n');
}

// Swaps one exact piece of the page for another; the piece must be there.
function swap(page, piece, replacement) {
    if (!page.includes(piece))
        throw new Error(`index.html lacks ${piece}`);
    return page.replace(piece, () => replacement);
}

// Every example program by its name, its bytes in base64, for the page that has no folder.
function inlinedExamples() {
    return Object.fromEntries(
        exampleFiles().map(name => [name.slice('examples/'.length, -'.rom'.length), read(name).toString('base64')]),
    );
}

function writeSingleFile() {
    let page = text('index.html');
    const css = text('ventrik.css').replace('url("fonts/DejaVuSansCondensed.woff2")', () =>
        `url("${dataUrl('font/woff2', 'fonts/DejaVuSansCondensed.woff2')}")`,
    );
    page = swap(page, '<link rel="icon" href="ventrik.svg" type="image/svg+xml">',
                `<link rel="icon" href="${dataUrl('image/svg+xml', 'ventrik.svg')}" type="image/svg+xml">`);
    page = swap(page, '<link rel="manifest" href="ventrik.webmanifest">\n', '');
    page = swap(page, '<link rel="stylesheet" href="ventrik.css">', `<style>\n${css}</style>`);
    page = swap(page, '<script src="ventrik.js"></script>',
                `<script>\n${inlineScript(text('ventrik.js'))}\n</script>\n<script>\n` +
                    `var VentrikWasm = Uint8Array.from(atob('${read('ventrik.wasm').toString('base64')}'), c => c.charCodeAt(0));\n` +
                    `var VentrikExamples = ${JSON.stringify(inlinedExamples())};\n` +
                    '</script>');
    page = swap(page, '<script type="module" src="bench.js"></script>',
                `<script type="module">\n${inlineScript(joinedModules('bench.js'))}</script>`);
    writeFileSync(join(folder, 'ventrik.html'), page);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    writeServiceWorker();
    writeSingleFile();
}
