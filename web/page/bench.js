// The page: builds the bench from the layout tables of the module in the language the address
// asks for ("?lang=en"; Russian without it), hands every click, menu command and key of the
// layout to the form inside the module, and gives the form its fields, colours, cues, status
// line, focus, caption, boxes and files; a program the address carries ("#rom=...") opens as
// Open opens a file. One command runs at a time, as in the desktop window.

import { startModule } from './bridge.js';
import { askText, confirmBox, copyLink, errorBox, infoBox, keysBox, labResultsBox, showTexts } from './dialogs.js';
import { createPath } from './datapath.js';
import { Files } from './files.js';
import { createMenu } from './menu.js';
import { installApp } from './app.js';
import { createHistory } from './history.js';

const bench = document.getElementById('Bench');
const client = document.getElementById('Form1');
const menuBar = document.getElementById('MainMenu1');
const status = document.getElementById('Status');

let module = null;
let files = null;
let history = null;
let path = null;  // the picture of the data path
let pathMarks = null;  // the last marks the form gave it, drawn once it exists
let busy = false;
let ended = false;

// How often a file or a link handed to the page tries again while a command runs.
const GivenFileRetryMs = 100;

// A field's accessible description; an empty one takes it away.
function describe(field, text) {
    if (text)
        field.setAttribute('aria-description', text);
    else
        field.removeAttribute('aria-description');
}

// 0x00BBGGRR as a CSS colour.
function cssColour(bgr) {
    return `rgb(${bgr & 0xff}, ${(bgr >> 8) & 0xff}, ${(bgr >> 16) & 0xff})`;
}

function placed(element, { name, left, top, width, height }) {
    if (name)
        element.id = name;
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    if (width !== undefined) {
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
    }
    return element;
}

function createLabel({ text, left, top, large }) {
    const label = placed(document.createElement('span'), { left, top });
    label.className = large ? 'label large' : 'label';
    label.textContent = text;
    return label;
}

function createEdit(place) {
    const edit = placed(document.createElement('input'), place);
    edit.type = 'text';
    edit.setAttribute('aria-label', place.accessibleName);
    edit.spellcheck = false;
    edit.autocomplete = 'off';
    if (place.longText) {
        edit.classList.add('long');
        edit.addEventListener('input', () => tellWholeText(edit));
    }
    return edit;
}

// A field whose text can be wider than it (a decode line) tells its whole text on hover and to
// screen readers.
function tellWholeText(edit) {
    if (edit.value) {
        edit.title = edit.value;
        edit.setAttribute('aria-description', edit.value);
    } else {
        edit.removeAttribute('title');
        edit.removeAttribute('aria-description');
    }
}

// A field shows the start of its text, as the trainer's fields do, also where it is longer than
// the field.
function setEditText(name, text) {
    const edit = document.getElementById(name);
    edit.value = text;
    if (document.activeElement === edit)
        edit.setSelectionRange(0, 0);
    edit.scrollLeft = 0;
    if (edit.classList.contains('long'))
        tellWholeText(edit);
}

function createButton(place) {
    const button = placed(document.createElement('button'), place);
    button.type = 'button';
    button.textContent = place.text;
    button.addEventListener('click', () => command(place.name));
    return button;
}

// A read-only grid: a named table whose first row, the fixed heading row, holds its column
// headers. The table is one Tab stop.
function createGrid(place) {
    const grid = placed(document.createElement('div'), place);
    grid.className = 'grid';
    const table = document.createElement('table');
    table.tabIndex = 0;
    table.setAttribute('aria-label', place.accessibleName);
    table.setAttribute('aria-description', place.accessibleDescription);
    const columns = document.createElement('colgroup');
    for (const width of place.columns) {
        const column = document.createElement('col');
        column.style.width = `${width + 1}px`;
        columns.append(column);
    }
    table.append(columns);
    place.cells.forEach((row, r) => {
        const line = table.insertRow();
        for (const text of row) {
            const cell = document.createElement(r === 0 ? 'th' : 'td');
            if (r === 0)
                cell.scope = 'col';
            cell.textContent = text;
            cell.style.height = `${place.rowHeight}px`;
            line.append(cell);
        }
    });
    grid.append(table);
    return grid;
}

// The cue beside a program row: a triangle pointing at the row, drawn in the text colour, filled
// for the word to execute next and an outline for the word just executed (ventrik.css).
function createRowCue(word, { left, top, width, height }) {
    const svg = 'http://www.w3.org/2000/svg';
    const cue = placed(document.createElementNS(svg, 'svg'), { name: `RowCue${word}`, left, top, width, height });
    cue.classList.add('row-cue');
    cue.setAttribute('aria-hidden', 'true');
    cue.setAttribute('viewBox', `0 0 ${width} ${height}`);
    const arrow = document.createElementNS(svg, 'polygon');
    arrow.setAttribute('points', `${width - 0.5},0.5 ${width - 0.5},${height - 0.5} 0.5,${height / 2}`);
    cue.append(arrow);
    return cue;
}

// The keys of the layout as the browser names them: "Ctrl+Down" is Ctrl with ArrowDown, a letter
// is its key's place on the keyboard (so that Ctrl+G is the same key on a Russian layout).
const KeyNames = { Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };

function keyMatcher(sequence) {
    const parts = sequence.split('+');
    const key = parts.pop();
    const wanted = { ctrl: parts.includes('Ctrl'), shift: parts.includes('Shift'), alt: parts.includes('Alt') };
    return event => event.ctrlKey === wanted.ctrl && event.shiftKey === wanted.shift && event.altKey === wanted.alt
        && !event.metaKey
        && (/^[A-Z]$/.test(key) ? event.code === `Key${key}` : event.key === (KeyNames[key] ?? key));
}

// A key of the layout runs its command from anywhere in the bench, as in the window; not while
// a command runs (a box is open) or in the menu bar, which has keys of its own.
function listenToKeys(keys) {
    const matchers = keys.map(({ sequence, command }) => ({ matches: keyMatcher(sequence), command }));
    document.addEventListener('keydown', event => {
        const key = matchers.find(({ matches }) => matches(event));
        if (!key || busy || ended || menuBar.contains(document.activeElement))
            return;
        event.preventDefault();
        command(key.command);
    });
}

// Every control in the window's tab order, the labels first (they take no focus), the row cues,
// and the status line under the client area.
function createBench(layout) {
    client.style.width = `${layout.width}px`;
    client.style.height = `${layout.height}px`;
    for (const label of layout.labels)
        client.append(createLabel(label));
    const byName = new Map();
    for (const control of layout.controls)
        byName.set(control.name, control.kind === 'button' ? createButton(control) : createEdit(control));
    for (const grid of layout.grids)
        byName.set(grid.name, createGrid(grid));
    for (const name of layout.tabOrder)
        client.append(byName.get(name));
    layout.rowCues.forEach((place, word) => client.append(createRowCue(word, place)));
    status.style.width = `${layout.width}px`;
    status.style.height = `${layout.statusHeight}px`;
    // Leaving the menu with the focus nowhere before puts it on the bench's first field.
    const first = byName.get(layout.tabOrder[0]);
    createMenu(menuBar, layout.menu, layout.menuKey, { choose: command, idle: () => !busy && !ended, home: first });
    listenToKeys(layout.keys);
}

// The status line; a text the line already shows is told again with a blank that cannot be
// seen after it, so that the live region changes and a screen reader reads it once more.
const Again = '\u00a0';

function setStatus(text) {
    status.textContent = status.textContent === text ? text + Again : text;
}

// The smallest text of the bench, and the smallest it may be drawn at.
const BenchTextPx = 11;
const ReadableTextPx = 9;

// The bench at its own size, larger when the browser is zoomed (the page then scrolls); scaled
// down as a whole only when the window is smaller and nothing enlarges the page (a device pixel
// per CSS pixel), and never below a readable size: a window smaller than that scrolls.
function fit() {
    const zoomed = devicePixelRatio > 1;
    const room = Math.min(1, innerWidth / bench.offsetWidth, innerHeight / bench.offsetHeight);
    const scale = zoomed ? 1 : Math.max(room, ReadableTextPx / BenchTextPx);
    bench.style.transform = scale < 1 ? `scale(${scale})` : '';
    // The picture of the data path stands under the bench as drawn, never shrinking it; shown,
    // the page scrolls to it.
    const pathPanel = document.getElementById('DataPathPanel');
    document.documentElement.classList.toggle('fitted', scale < 1 && scale <= room && pathPanel.hidden);
    pathPanel.style.top = `${bench.getBoundingClientRect().height}px`;
}

// Runs one step of the form; events that come while a command waits for a box are dropped, as
// no window event reaches the desktop window while it shows a modal box. False when dropped.
async function exclusive(step) {
    if (busy || ended)
        return false;
    busy = true;
    try {
        await step();
    } catch (error) {
        console.error(error);
    } finally {
        files.forgetChoice();
        busy = false;
    }
    history.refresh();
    return true;
}

function command(name) {
    return exclusive(() => module.command(name));
}

// Runs step as soon as no command runs.
async function whenFree(step) {
    while (!(await exclusive(step)) && !ended)
        await new Promise(resolve => setTimeout(resolve, GivenFileRetryMs));
}

// A file given to the page (by the system to an installed app, or by the address) opens as Open
// opens the file its dialog chose, once the page is free; choose makes it the chosen file.
function openGiven(name, choose) {
    return whenFree(async () => {
        await choose();
        await module.openGiven(name);
    });
}

// The address "#rom=..." opens the program it carries as Open opens a chosen file, at start-up
// and whenever the address's fragment changes; the form leaves any other fragment alone.
function openLink() {
    const link = location.hash.slice(1);
    if (link)
        whenFree(() => module.openLink(link));
}

// The address "?example=NAME" opens the example program NAME.rom of the page's folder.
function openExample() {
    const name = new URLSearchParams(location.search).get('example');
    if (name !== null)
        openGiven(`${name}.rom`, () => files.chooseExample(name));
}

// Closing or reloading the tab with work that the form would ask about gets the browser's question.
addEventListener('beforeunload', event => {
    if (!ended && module && module.hasWork()) {
        event.preventDefault();
        event.returnValue = '';
    }
});

module = await startModule({
    language: new URLSearchParams(location.search).get('lang') ?? '',
    view: {
        editText: name => document.getElementById(name).value,
        setEditText,
        setFieldColour: (name, colour) => {
            const field = document.getElementById(name);
            field.style.backgroundColor = colour === null ? '' : cssColour(colour);
            field.classList.toggle('marked', colour !== null);
        },
        setFieldDescription: (name, text) => describe(document.getElementById(name), text),
        setRowCue: (word, cue) => {
            document.getElementById(`RowCue${word}`).dataset.cue = ['', 'done', 'next'][cue];
        },
        setChanged: (name, text) => {
            const field = document.getElementById(name);
            field.classList.toggle('changed', text !== '');
            describe(field, text);
        },
        setStatus,
        focusedControl: () => {
            const focus = document.activeElement;
            return client.contains(focus) ? focus.closest('[id]').id : '';
        },
        focusField: name => {
            const field = document.getElementById(name);
            field.focus();
            field.select();
        },
        openPath: () => {
            path.open();
            fit();
        },
        showPath: (code, text) => {
            pathMarks = [code, text];
            path?.show(code, text);
        },
        setCaption: text => {
            document.title = text;
            document.getElementById('Caption').textContent = text;
        },
        showHistory: () => history.open(),
        historyChanged: (rows, shown) => history.changed(rows, shown),
    },
    boxes: {
        confirm: confirmBox, showError: errorBox, inform: infoBox, showLabResults: labResultsBox, copyLink,
        showKeys: keysBox, askText,
    },
    files: {
        execute: dialog => files.execute(dialog),
        fetch: (name, size) => files.fetch(name, size),
        bindOpened: () => files.bindOpened(),
        deliver: (name, nameDialog) => files.deliver(name, nameDialog),
    },
    // The window closed: the session is over.
    end: () => {
        ended = true;
        bench.remove();
        document.getElementById('Ended').hidden = false;
        document.querySelector('#Ended .ended').focus();
    },
    wasmBinary: globalThis.VentrikWasm,
});
files = new Files(module.fs);
const layout = module.layout();
document.documentElement.lang = layout.lang;
showTexts(layout);
document.querySelector('#Ended .ended').textContent = layout.texts.ended;
document.querySelector('#Ended .again').textContent = layout.texts.endedAgain;
createBench(layout);
history = createHistory({
    texts: layout.texts,
    rowOf: row => module.historyRow(row),
    choose: row => exclusive(() => module.chooseHistoryRow(row)),
    idle: () => !busy,
});
path = createPath(document.getElementById('DataPathPanel'), layout.path, () => {
    fit();
    client.querySelector('input').focus();
});
if (pathMarks)
    path.show(...pathMarks);
fit();
addEventListener('resize', fit);
await module.start();
document.documentElement.dataset.ready = '';
installApp(handle => openGiven(handle.name, () => files.chooseGiven(handle)));
openExample();
openLink();
addEventListener('hashchange', openLink);
