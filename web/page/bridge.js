// The page's side of the bridge to the module (the module's side is PageBridge.cpp, with the
// entry points of WebMain.cpp). The module calls `Module.page`; the page calls the module only
// through the object that startModule resolves with. A call of the module that waits for the
// page never sees a rejected promise: a failure of the page answers as the user's refusal would.

// What a page function answers when it failed: the message goes to the console.
async function settled(work, failed) {
    try {
        return await work();
    } catch (error) {
        console.error(error);
        return failed;
    }
}

// Loads the module, its bench in the language of the code `language` (Russian for any other).
// `view`: editText, setEditText, setFieldColour (0x00BBGGRR or null), setFieldDescription
// (empty: none), setRowCue (word, 0 none, 1 just executed, 2 next), setChanged (field, its
// description; empty: not changed), setStatus, focusedControl (an id, or ''), focusField,
// setCaption, showHistory (open the history), historyChanged (its rows, the one shown), openPath
// (the picture of the data path shown), showPath (its marks as one text, the step's sentence);
// `boxes`: confirm (the answering button's value), showError, inform,
// showLabResults (a lab's results), copyLink (a program's link: true on the clipboard, false
// shown in a box),
// showKeys (title, [{ key, help }]), askText (title, label: the text typed, or null);
// `files`: execute, fetch, bindOpened, deliver; `end`: the window closed. `wasmBinary`: the
// module's code where the page carries it itself.
export async function startModule({ language, view, boxes, files, end, wasmBinary }) {
    let module = null;
    // A text for the module, copied into its heap (it frees it).
    const heapText = text => {
        const size = 2 * (text.length + 1);
        const copy = module._malloc(size);
        module.stringToUTF16(text, copy, size);
        return copy;
    };
    const page = {
        heapText,
        editText: view.editText,
        setEditText: view.setEditText,
        setFieldColour: view.setFieldColour,
        setFieldDescription: view.setFieldDescription,
        setRowCue: view.setRowCue,
        setChanged: view.setChanged,
        setStatus: view.setStatus,
        focusedControl: view.focusedControl,
        focusField: view.focusField,
        setCaption: view.setCaption,
        openPath: view.openPath,
        showPath: view.showPath,
        confirm: text => settled(() => boxes.confirm(text), ''),
        showError: text => settled(() => boxes.showError(text)),
        inform: (title, text) => settled(() => boxes.inform(title, text)),
        showLabResults: results => settled(() => boxes.showLabResults(results)),
        copyLink: link => settled(() => boxes.copyLink(link), false),
        showKeys: (title, keys) => settled(() => boxes.showKeys(title, keys)),
        askText: (title, label) => settled(() => boxes.askText(title, label), null),
        execute: dialog => settled(() => files.execute(dialog), null),
        fetch: (name, size) => settled(() => files.fetch(name, size), false),
        bindOpened: () => files.bindOpened(),
        deliver: (name, nameDialog) => settled(() => files.deliver(name, nameDialog), false),
        showHistory: view.showHistory,
        historyChanged: view.historyChanged,
        end,
    };
    module = await VentrikModule(wasmBinary ? { page, wasmBinary } : { page });
    module.ccall('VentrikChooseLanguage', null, ['string'], [language]);
    const run = (entry, args = []) =>
        module.ccall(entry, null, args.map(() => 'string'), args, { async: true });
    return {
        fs: module.FS,
        layout: () => JSON.parse(module.ccall('VentrikLayout', 'string', [], [])),
        start: () => run('VentrikStart'),
        command: name => run('VentrikCommand', [name]),
        openGiven: name => run('VentrikOpenGiven', [name]),
        openLink: link => run('VentrikOpenLink', [link]),
        hasWork: () => module.ccall('VentrikHasWork', 'number', [], []) !== 0,
        historyRow: row => JSON.parse(module.ccall('VentrikHistoryRow', 'string', ['number'], [row])),
        chooseHistoryRow: row => module.ccall('VentrikChooseHistoryRow', null, ['number'], [row], { async: true }),
    };
}
