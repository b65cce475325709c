// The page: builds the bench from the layout tables of the module, hands every click and menu
// command to the form inside the module, and gives the form its fields, colours, caption, boxes
// and files. One command runs at a time, as in the desktop window.

import { startModule } from './bridge.js';
import { confirmBox, errorBox } from './dialogs.js';
import { Files } from './files.js';
import { installApp } from './app.js';

const bench = document.getElementById('Bench');
const client = document.getElementById('Form1');
const menuBar = document.getElementById('MainMenu1');

let module = null;
let files = null;
let busy = false;
let ended = false;

// How often a handed-over file tries again while a command runs.
const GivenFileRetryMs = 100;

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
    return edit;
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

// The menu bar as the desktop window's: each bar entry a menu item, with its drop-down menu
// when it has one. The mouse opens and chooses as there. From the keyboard the menu key opens
// the first menu at its first item and Alt alone puts the bar in keyboard mode; the arrows move,
// Enter or Space chooses, Escape steps back, and leaving the bar gives the focus back to where it
// was.
const bar = []; // per bar entry: its item, its menu (or null) and the menu's entries that act

// Where the focus was before the keyboard entered the bar.
let focusBefore = null;

function closeMenus() {
    for (const { top, items } of bar) {
        if (items) {
            top.setAttribute('aria-expanded', 'false');
            items.hidden = true;
        }
    }
}

function openMenu(entry) {
    closeMenus();
    entry.items.hidden = false;
    entry.top.setAttribute('aria-expanded', 'true');
}

function inBar() {
    return menuBar.contains(document.activeElement);
}

function enterBar() {
    if (!inBar())
        focusBefore = document.activeElement;
}

function leaveBar() {
    closeMenus();
    if (inBar())
        document.activeElement.blur();
    focusBefore?.focus();
    focusBefore = null;
}

// The bar entry `entry`, its menu open at the first item when `open` and it has one.
function goTo(entry, open) {
    if (open && entry.items) {
        openMenu(entry);
        entry.actions[0].focus();
    } else {
        closeMenus();
        entry.top.focus();
    }
}

function choose(name) {
    leaveBar();
    command(name);
}

// Arrows, Home, End, Escape and Tab inside the bar; Enter and Space open the menu of a bar entry
// at its first item, or click the focused button.
function barKey(event) {
    const index = bar.findIndex(({ holder }) => holder.contains(event.target));
    const entry = bar[index];
    const inMenu = entry.items?.contains(event.target);
    const neighbour = step => bar[(index + step + bar.length) % bar.length];
    const moveInMenu = to => {
        const actions = entry.actions;
        const at = actions.indexOf(event.target);
        actions[to(at, actions.length)].focus();
    };
    switch (event.key) {
    case 'ArrowRight':
    case 'ArrowLeft':
        goTo(neighbour(event.key === 'ArrowRight' ? 1 : -1), inMenu);
        break;
    case 'ArrowDown':
        if (inMenu)
            moveInMenu((at, n) => (at + 1) % n);
        else
            goTo(entry, true);
        break;
    case 'Enter':
    case ' ':
        if (inMenu || !entry.items)
            return;
        goTo(entry, true);
        break;
    case 'ArrowUp':
        if (inMenu)
            moveInMenu((at, n) => (at - 1 + n) % n);
        break;
    case 'Home':
    case 'End':
        if (inMenu)
            moveInMenu((at, n) => (event.key === 'Home' ? 0 : n - 1));
        break;
    case 'Escape':
        if (inMenu)
            goTo(entry, false);
        else
            leaveBar();
        break;
    case 'Tab':
        leaveBar();
        break;
    default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
}

// The menu key and Alt pressed and released alone, from anywhere while no command runs.
let menuKeyName = '';
let altAlone = false;
function pageKey(event) {
    if (event.type === 'keydown')
        altAlone = event.key === 'Alt' && !event.repeat;
    if (busy || ended)
        return;
    const menuKey = event.type === 'keydown' && event.key === menuKeyName && !event.altKey && !event.ctrlKey
        && !event.shiftKey && !event.metaKey;
    const alt = event.type === 'keyup' && event.key === 'Alt' && altAlone;
    if (!menuKey && !alt)
        return;
    event.preventDefault();
    if (inBar()) {
        leaveBar();
        return;
    }
    enterBar();
    goTo(bar[0], menuKey);
}

function createMenu(menus, menuKey) {
    menuKeyName = menuKey;
    for (const menu of menus) {
        const holder = document.createElement('div');
        holder.className = 'menu';
        holder.setAttribute('role', 'none');
        const top = document.createElement('button');
        top.type = 'button';
        top.className = 'top';
        top.id = menu.name;
        top.textContent = menu.text;
        top.tabIndex = -1;
        top.setAttribute('role', 'menuitem');
        holder.append(top);
        const entry = { holder, top, items: null, actions: [] };
        if (menu.items) {
            const items = document.createElement('div');
            items.className = 'items';
            items.id = `${menu.name}Items`;
            items.setAttribute('role', 'menu');
            items.setAttribute('aria-labelledby', menu.name);
            items.hidden = true;
            for (const item of menu.items) {
                const action = document.createElement('button');
                action.type = 'button';
                action.tabIndex = -1;
                action.textContent = item.text;
                if (item.name) {
                    action.id = item.name;
                    action.setAttribute('role', 'menuitem');
                    action.addEventListener('click', () => choose(item.name));
                    entry.actions.push(action);
                } else {
                    // The empty entry does nothing: it is left out of the menu a screen reader reads.
                    action.disabled = true;
                    action.setAttribute('aria-hidden', 'true');
                }
                items.append(action);
            }
            holder.append(items);
            entry.items = items;
            top.setAttribute('aria-haspopup', 'menu');
            top.setAttribute('aria-expanded', 'false');
            top.addEventListener('click', event => {
                event.stopPropagation();
                if (items.hidden)
                    openMenu(entry);
                else
                    closeMenus();
            });
        } else {
            top.addEventListener('click', () => choose(menu.name));
        }
        bar.push(entry);
        menuBar.append(holder);
    }
    menuBar.addEventListener('keydown', barKey);
    document.addEventListener('keydown', pageKey);
    document.addEventListener('keyup', pageKey);
    document.addEventListener('click', closeMenus);
    document.addEventListener('keydown', event => {
        if (event.key === 'Escape')
            closeMenus();
    });
}

// Every control in the window's tab order, the labels first (they take no focus).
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
    createMenu(layout.menu, layout.menuKey);
}

// The bench at its own size, larger when the browser is zoomed (the page then scrolls); scaled
// down as a whole only when the window is smaller and nothing enlarges the page (a device pixel
// per CSS pixel).
function fit() {
    const zoomed = devicePixelRatio > 1;
    const scale = zoomed ? 1 : Math.min(1, innerWidth / bench.offsetWidth, innerHeight / bench.offsetHeight);
    bench.style.transform = scale < 1 ? `scale(${scale})` : '';
    document.documentElement.classList.toggle('fitted', scale < 1);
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
    return true;
}

function command(name) {
    return exclusive(() => module.command(name));
}

// A file given to the page (by the system to an installed app, or by the address) opens as Open
// opens the file its dialog chose, once the page is free; choose makes it the chosen file.
async function openGiven(name, choose) {
    while (!(await exclusive(async () => {
        await choose();
        await module.openGiven(name);
    })) && !ended)
        await new Promise(resolve => setTimeout(resolve, GivenFileRetryMs));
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
    view: {
        editText: name => document.getElementById(name).value,
        setEditText: (name, text) => {
            document.getElementById(name).value = text;
        },
        setFieldColour: (name, colour) => {
            document.getElementById(name).style.backgroundColor = colour === null ? '' : cssColour(colour);
        },
        setFieldDescription: (name, text) => {
            const field = document.getElementById(name);
            if (text)
                field.setAttribute('aria-description', text);
            else
                field.removeAttribute('aria-description');
        },
        setCaption: text => {
            document.title = text;
            document.getElementById('Caption').textContent = text;
        },
    },
    boxes: { confirm: confirmBox, showError: errorBox },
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
    },
    wasmBinary: globalThis.VentrikWasm,
});
files = new Files(module.fs);
createBench(module.layout());
fit();
addEventListener('resize', fit);
await module.start();
document.documentElement.dataset.ready = '';
installApp(handle => openGiven(handle.name, () => files.chooseGiven(handle)));
openExample();
