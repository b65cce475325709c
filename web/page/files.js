// Where the page's files come from and go to. Open copies the beginning of the chosen file into
// the module's file system, where the program's own file layer reads it; every save is written
// there by the same file layer first and then handed over. Where the browser has the File
// System Access API, the files chosen by Open and Save as are written back through their
// handles; elsewhere, and always when the address asks for it ("?download"), a save is a download.
//
// A handle belongs to the document it was bound by: a dialog's choice waits for the read or
// write of its own command and binds the document only when that succeeded; Open through the
// file input, or a download, leaves the document with no handle, so that Save downloads.

import { askName } from './dialogs.js';

// How long a handed-over download stays fetchable.
const DownloadLifetimeMs = 60000;
const ReadWrite = { mode: 'readwrite' };
// The names of the example programs: letters, digits and hyphens.
const ExampleName = /^[A-Za-z0-9-]+$/;

// The bytes of the example program `name`, or null where there is none.
async function exampleBytes(name) {
    const inlined = globalThis.VentrikExamples;
    if (inlined)
        return Object.hasOwn(inlined, name) ? Uint8Array.from(atob(inlined[name]), c => c.charCodeAt(0)) : null;
    const response = await fetch(`examples/${name}.rom`).catch(() => null);
    return response?.ok ? response.blob() : null;
}

// The picker's file types of a dialog: its description and pattern ("*.rom").
function pickerTypes({ description, pattern }) {
    return [{ description, accept: { 'application/octet-stream': [extension(pattern)] } }];
}

function extension(pattern) {
    return pattern.replace(/^\*/, '');
}

export class Files {
    constructor(fs) {
        this.fs = fs;
        this.useDownloads = new URLSearchParams(location.search).has('download')
            || typeof window.showSaveFilePicker !== 'function';
        this.useOpenPicker = !this.useDownloads && typeof window.showOpenFilePicker === 'function';
        this.documentHandle = null; // the file the document is bound to, where it has a handle
        this.chosen = null; // this command's dialog choice: { file } or { handle } (null: a download)
    }

    // Runs the dialog the form named; the chosen file name, or null when the user cancelled.
    async execute(dialog) {
        this.chosen = null;
        if (dialog.open)
            return this.useOpenPicker ? this.pickToOpen(dialog) : this.chooseInput(dialog);
        if (!this.useDownloads) {
            try {
                const handle = await window.showSaveFilePicker({
                    suggestedName: dialog.fileName || undefined,
                    types: pickerTypes(dialog),
                });
                this.chosen = { handle };
                return handle.name;
            } catch (error) {
                if (error.name === 'AbortError')
                    return null;
                // The browser refused its dialog (for one, too long after the user's last
                // click): this save takes the download path.
            }
        }
        const name = await askName(dialog, dialog.fileName);
        this.chosen = name === null ? null : { handle: null };
        return name;
    }

    async pickToOpen(dialog) {
        try {
            const [handle] = await window.showOpenFilePicker({ types: pickerTypes(dialog) });
            this.chosen = { handle };
            return handle.name;
        } catch (error) {
            if (error.name === 'AbortError')
                return null;
            return this.chooseInput(dialog);
        }
    }

    // The file input named after the dialog, made on first use.
    async chooseInput(dialog) {
        let input = document.getElementById(dialog.name);
        if (!input) {
            input = document.createElement('input');
            input.type = 'file';
            input.id = dialog.name;
            input.hidden = true;
            document.body.append(input);
        }
        input.accept = extension(dialog.pattern);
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
        this.chosen = { file };
        return file.name;
    }

    // A file the system handed over (its handle), chosen as the open dialog would choose it.
    chooseGiven(handle) {
        this.chosen = { handle };
    }

    // The example program NAME of the page's folder examples/ (inlined in the one-file page),
    // chosen as the file input would choose it: the document gets no handle, so Save downloads.
    // A name that is not an example leaves no file to read, which the file layer reports as a
    // file not found.
    async chooseExample(name) {
        const bytes = ExampleName.test(name) ? await exampleBytes(name) : null;
        this.chosen = bytes ? { file: new File([bytes], `${name}.rom`) } : { missing: true };
    }

    // Copies the first `size` bytes of the chosen file into the module's file system as `name`;
    // false when the browser refused to read it.
    async fetch(name, size) {
        const chosen = this.chosen ?? {};
        if (chosen.missing) {
            if (this.fs.analyzePath(name).exists)
                this.fs.unlink(name);
            return true;
        }
        const file = chosen.file ?? (await chosen.handle?.getFile());
        if (!file)
            return false;
        const bytes = new Uint8Array(await file.slice(0, size).arrayBuffer());
        this.fs.writeFile(name, bytes);
        return true;
    }

    // The file chosen by the open dialog is the document's now.
    bindOpened() {
        this.documentHandle = this.chosen?.handle ?? null;
        this.chosen = null;
    }

    // Hands over the file `name` that the file layer has just written: a document's file when
    // nameDialog is given (the dialog to ask a download's name with), else a report. False
    // when the browser refused the write.
    async deliver(name, nameDialog) {
        const bytes = this.fs.readFile(name);
        const chosen = this.chosen;
        this.chosen = null;
        const handle = chosen ? chosen.handle : nameDialog ? this.documentHandle : null;
        if (!handle || this.useDownloads) {
            if (chosen && nameDialog)
                this.documentHandle = null;
            download(name, bytes);
            return true;
        }
        if (!(await mayWrite(handle))) {
            this.documentHandle = null;
            const chosenName = await askName(nameDialog, handle.name);
            if (chosenName !== null)
                download(chosenName, bytes);
            return true;
        }
        const writable = await handle.createWritable();
        await writable.write(bytes);
        await writable.close();
        if (chosen && nameDialog)
            this.documentHandle = handle;
        return true;
    }

    // A dialog chosen for a command that then failed gives nothing to the next command.
    forgetChoice() {
        this.chosen = null;
    }
}

// Whether the page may write the file of handle, asking the user where it has to.
// A question the browser will not ask (no click of the user's to answer) is a refusal.
async function mayWrite(handle) {
    if (typeof handle.queryPermission !== 'function')
        return true;
    try {
        if ((await handle.queryPermission(ReadWrite)) === 'granted')
            return true;
        return (await handle.requestPermission(ReadWrite)) === 'granted';
    } catch {
        return false;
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
