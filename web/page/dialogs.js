// The modal boxes of the page: the confirmation prompt, the error box, the information box, the
// save dialogs of the download path, the box of a lab's results and the box of a program's link.
// Each is a <dialog> shown modally; its promise settles with the answer.
// Texts are set as plain text, never as markup; their lines are broken by line feeds. The
// boxes' own texts come from the module (showTexts), in the bench's language.

// The page's texts, as the layout gives them.
let texts = null;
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

// The boxes' titles and buttons, and the name dialogs' texts: the module's `texts`.
export function showTexts(pageTexts) {
    texts = pageTexts;
    document.getElementById('ConfirmTitle').textContent = texts.confirmTitle;
    confirmKeys = {};
    for (const [value, text] of [['Yes', texts.yes], ['No', texts.no], ['Cancel', texts.cancel]]) {
        const key = labelButton(document.querySelector(`#ConfirmDialog button[value="${value}"]`), text);
        if (key)
            confirmKeys[key] = value;
    }
    document.getElementById('ErrorTitle').textContent = texts.errorTitle;
    labelButton(document.querySelector('#ErrorDialog button[value="OK"]'), texts.ok);
    labelButton(document.querySelector('#InfoDialog button[value="OK"]'), texts.ok);
    labelButton(document.querySelector('#LabResults button[value="OK"]'), texts.ok);
    document.getElementById('LinkTitle').textContent = texts.linkTitle;
    document.querySelector('#LinkDialog label').textContent = texts.linkLabel;
    labelButton(document.querySelector('#LinkDialog button[value="OK"]'), texts.ok);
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
    dialog.querySelector('.caption').textContent = texts.saveAsTitle;
    dialog.querySelector('input').id = `${name}Name`;
    dialog.querySelector('label').htmlFor = `${name}Name`;
    dialog.querySelector('label').textContent = texts.fileName;
    dialog.querySelector('.type').textContent = texts.saveAsType;
    labelButton(dialog.querySelector('button[value="OK"]'), texts.ok);
    labelButton(dialog.querySelector('button[value="Cancel"]'), texts.cancel);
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

// Has a screen reader read the text without moving the focus, also when it is the text it read
// last.
function announce(text) {
    const status = document.getElementById('Announce');
    status.textContent = '';
    setTimeout(() => {
        status.textContent = text;
    }, AnnounceDelayMs);
}

// Long enough for a screen reader to notice that the announcement was emptied first.
const AnnounceDelayMs = 100;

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
// choices are this session's), on the clipboard, which is then announced; where the browser
// refuses the clipboard, in a box to copy it by hand.
export async function copyLink(link) {
    const address = new URL(location.href);
    address.search = '';
    address.hash = link;
    try {
        await navigator.clipboard.writeText(address.href);
    } catch {
        await linkBox(address.href);
        return;
    }
    announce(texts.linkCopied);
}
