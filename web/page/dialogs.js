// The modal boxes of the page: the confirmation prompt, the error box and the save dialogs of
// the download path. Each is a <dialog> shown modally; its promise settles with the answer.
// Texts are set as plain text, never as markup.

// Shows a dialog and resolves with the value of the button that closed it, or "" for Esc.
function answer(dialog) {
    return new Promise(resolve => {
        dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
        dialog.returnValue = '';
        dialog.showModal();
    });
}

// The lines of a message: line feed and carriage return in either order, or alone, break one.
function messageLines(text) {
    return text.split(/\n\r|\r\n|\n|\r/).join('\n');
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

// The "Confirm" box: "Yes" (the default), "No", "Cancel"; Esc answers Cancel.
export async function confirmBox(text) {
    const dialog = document.getElementById('ConfirmDialog');
    dialog.querySelector('.message').textContent = messageLines(text);
    answerByKey(dialog, { y: 'Yes', n: 'No' });
    const value = await answer(dialog);
    return value === 'Yes' || value === 'No' ? value : 'Cancel';
}

// The error box titled with the application title; OK or Esc closes it.
export async function errorBox(text) {
    const dialog = document.getElementById('ErrorDialog');
    dialog.querySelector('.message').textContent = messageLines(text);
    await answer(dialog);
}

// A save dialog of the download path: the typed name, or null for Cancel or Esc.
export async function askName(id, description, proposed) {
    const dialog = document.getElementById(id);
    const field = dialog.querySelector('input');
    dialog.querySelector('.filter').textContent = description;
    field.value = proposed;
    const shown = answer(dialog);
    field.focus();
    field.select();
    return (await shown) === 'OK' ? field.value : null;
}
