// The modal boxes of the page: the confirmation prompt, the error box, the information box, the
// box of keys, the box that asks for a text, the save dialogs of the download path, the box of a
// lab's results and the box of a program's link. Each is a <dialog> shown modally; its promise
// settles with the answer. Texts are set as plain text, never as markup; their lines are broken
// by line feeds. The boxes' own texts come from the module (showTexts), in the bench's language;
// those the trainer shows in its toolkit's English, and its error messages, are marked as
// English for a screen reader.

// The page's texts, as the layout gives them.
let texts = null;
// The names of those texts that are English whatever the bench's language, and the language of
// the error messages; empty when the bench speaks English itself.
let englishTexts = new Set();
let messageLang = '';

// Marks an element that shows the page's text `name` as English when it is.
function markLanguage(element, name) {
    if (englishTexts.has(name))
        element.lang = 'en';
    else
        element.removeAttribute('lang');
}
// The letters that answer the confirmation box as its buttons' access keys do.
let confirmKeys = {};

// A button's text, the letter after "&" underlined as its access key; the key, lower case, or
// null for a text without one.
function labelButton(button, text) {
    const at = text.indexOf('&');
    if (at < 0 || at + 1 === text.length) {
        button.textContent = text;
        return null;
    }
    const letter = document.createElement('u');
    letter.textContent = text[at + 1];
    button.replaceChildren(text.slice(0, at), letter, text.slice(at + 2));
    button.accessKey = text[at + 1].toLowerCase();
    return button.accessKey;
}

// A box's button with the page's text `name`.
function nameButton(button, name) {
    markLanguage(button, name);
    return labelButton(button, texts[name]);
}

// The boxes' titles and buttons, and the name dialogs' texts: the layout's `texts`, in the
// language `lang`; `englishTexts` and `messageLang` say which are English in any language.
export function showTexts(layout) {
    texts = layout.texts;
    const english = layout.lang === 'en';
    englishTexts = new Set(english ? [] : layout.englishTexts);
    messageLang = english ? '' : layout.messageLang;
    const confirmTitle = document.getElementById('ConfirmTitle');
    confirmTitle.textContent = texts.confirmTitle;
    markLanguage(confirmTitle, 'confirmTitle');
    confirmKeys = {};
    for (const [value, name] of [['Yes', 'yes'], ['No', 'no'], ['Cancel', 'cancel']]) {
        const key = nameButton(document.querySelector(`#ConfirmDialog button[value="${value}"]`), name);
        if (key)
            confirmKeys[key] = value;
    }
    const errorTitle = document.getElementById('ErrorTitle');
    errorTitle.textContent = texts.errorTitle;
    markLanguage(errorTitle, 'errorTitle');
    if (messageLang)
        document.getElementById('ErrorMessage').lang = messageLang;
    nameButton(document.querySelector('#ErrorDialog button[value="OK"]'), 'ok');
    nameButton(document.querySelector('#KeysDialog button[value="OK"]'), 'ok');
    nameButton(document.querySelector('#AskDialog button[value="OK"]'), 'ok');
    nameButton(document.querySelector('#AskDialog button[value="Cancel"]'), 'cancel');
    nameButton(document.querySelector('#InfoDialog button[value="OK"]'), 'ok');
    nameButton(document.querySelector('#LabResults button[value="OK"]'), 'ok');
    document.getElementById('LinkTitle').textContent = texts.linkTitle;
    document.querySelector('#LinkDialog label').textContent = texts.linkLabel;
    nameButton(document.querySelector('#LinkDialog button[value="OK"]'), 'ok');
}

// Shows a dialog and resolves with the value of the button that closed it, or "" for Esc.
function answer(dialog) {
    return new Promise(resolve => {
        dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
        dialog.returnValue = '';
        dialog.showModal();
    });
}

// Letters that answer a box as its underlined access keys do.
function answerByKey(dialog, keys) {
    const onKey = event => {
        const value = keys[event.key.toLowerCase()];
        if (value && !event.altKey && !event.ctrlKey && !event.metaKey) {
            event.preventDefault();
            dialog.close(value);
        }
    };
    dialog.addEventListener('keydown', onKey);
    dialog.addEventListener('close', () => dialog.removeEventListener('keydown', onKey), { once: true });
}

// The "Confirm" box: "Yes" (the default), "No", "Cancel"; the value of the button that
// answered it, "" for Esc.
export async function confirmBox(text) {
    const dialog = document.getElementById('ConfirmDialog');
    dialog.querySelector('.message').textContent = text;
    answerByKey(dialog, confirmKeys);
    return answer(dialog);
}

// The error box titled with the application title; OK or Esc closes it.
export async function errorBox(text) {
    const dialog = document.getElementById('ErrorDialog');
    dialog.querySelector('.message').textContent = text;
    await answer(dialog);
}

// The information box titled `title`; OK or Esc closes it.
export async function infoBox(title, text) {
    const dialog = document.getElementById('InfoDialog');
    document.getElementById('InfoTitle').textContent = title;
    dialog.querySelector('.message').textContent = text;
    await answer(dialog);
}

// The box of keys: one row a key, the key as the row's header and what it does beside it; OK or
// Esc closes it.
export async function keysBox(title, keys) {
    const dialog = document.getElementById('KeysDialog');
    dialog.querySelector('.caption').textContent = title;
    const rows = keys.map(({ key, help }) => {
        const row = document.createElement('tr');
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = key;
        const does = document.createElement('td');
        does.textContent = help;
        row.append(name, does);
        return row;
    });
    dialog.querySelector('tbody').replaceChildren(...rows);
    await answer(dialog);
}

// The box that asks for one line of text under `label`: the text typed, or null for Cancel or
// Esc.
export async function askText(title, label) {
    const dialog = document.getElementById('AskDialog');
    const field = document.getElementById('AskText');
    dialog.querySelector('.caption').textContent = title;
    dialog.querySelector('label').textContent = label;
    field.value = '';
    const shown = answer(dialog);
    field.focus();
    return (await shown) === 'OK' ? field.value : null;
}

// The save dialog of the download path for the form's dialog `name`, made from the page's
// template on first use.
function nameDialogOf(name) {
    const made = document.getElementById(name);
    if (made)
        return made;
    const dialog = document.getElementById('NameDialog').content.firstElementChild.cloneNode(true);
    dialog.id = name;
    dialog.setAttribute('aria-labelledby', `${name}Title`);
    dialog.querySelector('.caption').id = `${name}Title`;
    const caption = dialog.querySelector('.caption');
    caption.textContent = texts.saveAsTitle;
    markLanguage(caption, 'saveAsTitle');
    dialog.querySelector('input').id = `${name}Name`;
    const label = dialog.querySelector('label');
    label.htmlFor = `${name}Name`;
    label.textContent = texts.fileName;
    markLanguage(label, 'fileName');
    const type = dialog.querySelector('.type');
    type.textContent = texts.saveAsType;
    markLanguage(type, 'saveAsType');
    nameButton(dialog.querySelector('button[value="OK"]'), 'ok');
    nameButton(dialog.querySelector('button[value="Cancel"]'), 'cancel');
    document.body.append(dialog);
    return dialog;
}

// Asks for a name in the save dialog of the form's dialog { name, description }: the typed
// name, or null for Cancel or Esc.
export async function askName({ name, description }, proposed) {
    const dialog = nameDialogOf(name);
    const field = dialog.querySelector('input');
    dialog.querySelector('.filter').textContent = description;
    field.value = proposed;
    const shown = answer(dialog);
    field.focus();
    field.select();
    return (await shown) === 'OK' ? field.value : null;
}

// A row of the results' table: header cells naming their columns, or data cells.
function tableRow(cells, header) {
    const row = document.createElement('tr');
    for (const text of cells) {
        const cell = document.createElement(header ? 'th' : 'td');
        if (header)
            cell.scope = 'col';
        cell.textContent = text;
        row.append(cell);
    }
    return row;
}

// The box of a lab's results: the lab's title over a table of the cases students may see, whose
// column headings a screen reader reads with each cell, the lines under it, and OK. The table
// (one Tab stop, which scrolls when it is long) has the focus first when it has a row; OK or
// Esc closes the box.
export async function labResultsBox({ title, heading, columns, rows, summary }) {
    const dialog = document.getElementById('LabResults');
    dialog.querySelector('.caption').textContent = title;
    dialog.querySelector('.heading').textContent = heading;
    const table = dialog.querySelector('table');
    table.tHead.replaceChildren(tableRow(columns, true));
    table.tBodies[0].replaceChildren(...rows.map(row => tableRow(row, false)));
    dialog.querySelector('.summary').textContent = summary.join('\n');
    const cases = dialog.querySelector('.cases');
    cases.scrollTop = 0;
    const shown = answer(dialog);
    (rows.length > 0 ? cases : dialog.querySelector('button')).focus();
    await shown;
}

// The box that shows a program's link to copy by hand, the link selected.
async function linkBox(address) {
    const dialog = document.getElementById('LinkDialog');
    const field = dialog.querySelector('input');
    field.value = address;
    const shown = answer(dialog);
    field.focus();
    field.select();
    await shown;
}

// The page's address with the program's link after its "#" (without the address's query, whose
// choices are this session's), on the clipboard: true; where the browser refuses the clipboard,
// in a box to copy it by hand: false.
export async function copyLink(link) {
    const address = new URL(location.href);
    address.search = '';
    address.hash = link;
    try {
        await navigator.clipboard.writeText(address.href);
        return true;
    } catch {
        await linkBox(address.href);
        return false;
    }
}
