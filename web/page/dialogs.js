// The modal boxes of the page: the confirmation prompt, the error box, the information box and
// the save dialogs of the download path. Each is a <dialog> shown modally; its promise settles with the answer.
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
