// Where the page's files come from and go to. Open reads the chosen file into the module's
// file system, where the program's own file layer reads it; every save is written there by the
// same file layer first and then handed over: through the File System Access API where the
// browser has it (Save then writes back to the file chosen by Save as), elsewhere and always
// under the address "?download" as a download.

import { askName } from './dialogs.js';

// What the program's file layer reports for a file the browser refused to write.
const AccessDeniedCode = 5;
// How long a handed-over download stays fetchable.
const DownloadLifetimeMs = 60000;

// The save dialog of each default extension.
const SaveDialogs = { rom: 'SaveDialog1', txt: 'SaveDialog2' };

// The text after the last "\", ":" or "/".
export function namePart(name) {
    return name.slice(Math.max(name.lastIndexOf('\\'), name.lastIndexOf(':'), name.lastIndexOf('/')) + 1);
}

// "description|pattern" split in two.
function splitFilter(filter) {
    const bar = filter.indexOf('|');
    return bar < 0 ? [filter, ''] : [filter.slice(0, bar), filter.slice(bar + 1)];
}

export class Files {
    constructor(fs) {
        this.fs = fs;
        this.useDownloads = location.search === '?download' || typeof window.showSaveFilePicker !== 'function';
        this.handles = new Map(); // file name -> the handle it was saved through
        this.chosenHandle = null; // the handle of the last save dialog, until a save takes it
    }

    // The chosen file name, or null when the user cancelled.
    async execute(kind, filter, defaultExt, fileName) {
        this.chosenHandle = null;
        const [description, pattern] = splitFilter(filter);
        const extension = pattern.replace(/^\*/, '');
        if (kind === 'open')
            return this.open(extension);
        const askInPage = () => askName(SaveDialogs[defaultExt] ?? SaveDialogs.rom, description, fileName);
        if (this.useDownloads)
            return askInPage();
        try {
            this.chosenHandle = await window.showSaveFilePicker({
                suggestedName: namePart(fileName).trim() || undefined,
                types: [{ description, accept: { 'application/octet-stream': [extension] } }],
            });
        } catch (error) {
            if (error.name === 'AbortError')
                return null;
            // The browser refused its dialog (for one, too long after the user's last click):
            // this save takes the download path.
            return askInPage();
        }
        return this.chosenHandle.name;
    }

    // Runs the file chooser; the chosen file is copied into the module's file system under its name.
    async open(extension) {
        const input = document.getElementById('OpenDialog1');
        input.accept = extension;
        input.value = '';
        const done = new AbortController();
        const file = await new Promise(resolve => {
            input.addEventListener('change', () => resolve(input.files[0] ?? null), { signal: done.signal });
            input.addEventListener('cancel', () => resolve(null), { signal: done.signal });
            input.click();
        });
        done.abort();
        if (!file)
            return null;
        this.fs.writeFile(file.name, new Uint8Array(await file.arrayBuffer()));
        return file.name;
    }

    // Hands over the file `name` that the file layer has just written; 0, or the I/O error code
    // of a write the browser refused.
    async deliver(name) {
        const bytes = this.fs.readFile(name);
        const handle = this.chosenHandle ?? this.handles.get(name);
        this.chosenHandle = null;
        if (!handle || this.useDownloads) {
            download(namePart(name), bytes);
            return 0;
        }
        this.handles.set(name, handle);
        try {
            const writable = await handle.createWritable();
            await writable.write(bytes);
            await writable.close();
        } catch {
            return AccessDeniedCode;
        }
        return 0;
    }

    // A save dialog chosen for a command that then failed gives nothing to the next save.
    forgetChoice() {
        this.chosenHandle = null;
    }
}

function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), DownloadLifetimeMs);
}
