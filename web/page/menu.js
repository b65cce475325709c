// The page's menu bar as the desktop window's: each bar entry a menu item, with its drop-down
// menu when it has one, whose entries may open submenus. The mouse opens and chooses as there.
// From the keyboard the menu key opens the first menu at its first item and Alt alone puts the
// bar in keyboard mode; the arrows move (Right opens a submenu, Left closes it), Enter or Space
// chooses, Escape steps back, and leaving the bar gives the focus back to where it was, or to
// the bench when it was nowhere.

// Builds the bar in `menuBar` from the layout's menu and menu key. `choose(name)` runs the
// command of a chosen entry; `idle()` says whether the keyboard may open the bar now (no
// command runs and the session goes on); `home` takes the focus when the bar is left and the
// focus was nowhere before.
export function createMenu(menuBar, menus, menuKey, { choose, idle, home }) {
    const bar = []; // per bar entry: its holder, its item and the menu it opens (or null)
    // Every drop-down menu and submenu by its element: { list, opener, parent, actions }, where
    // opener is the item that opens it, parent the menu that holds it (null for a bar entry's)
    // and actions its entries that act or open a submenu, in order.
    const menusByList = new Map();
    // The submenu each item opens, by the item.
    const submenus = new Map();

    // Where the focus was before it entered the bar, by the keyboard or the mouse.
    let focusBefore = null;

    function close(menu) {
        menu.opener.setAttribute('aria-expanded', 'false');
        menu.list.hidden = true;
    }

    function closeMenus() {
        for (const menu of menusByList.values())
            close(menu);
    }

    // Opens `menu` and the menus that hold it; every other menu closes.
    function open(menu) {
        closeMenus();
        for (let shown = menu; shown; shown = shown.parent) {
            shown.list.hidden = false;
            shown.opener.setAttribute('aria-expanded', 'true');
        }
    }

    function openAtFirst(menu) {
        open(menu);
        menu.actions[0].focus();
    }

    // The menu whose entry `element` is; null for a bar entry.
    function menuOf(element) {
        const list = element.closest('.items');
        return list ? menusByList.get(list) : null;
    }

    function inBar() {
        return menuBar.contains(document.activeElement);
    }

    function leaveBar() {
        closeMenus();
        if (inBar())
            document.activeElement.blur();
        const back = focusBefore?.isConnected ? focusBefore : home;
        back?.focus();
        focusBefore = null;
    }

    // The bar entry `entry`, its menu open at the first item when `openIt` and it has one.
    function goTo(entry, openIt) {
        if (openIt && entry.menu) {
            openAtFirst(entry.menu);
        } else {
            closeMenus();
            entry.top.focus();
        }
    }

    function chosen(name) {
        leaveBar();
        choose(name);
    }

    // Arrows, Home, End, Escape and Tab inside the bar; Enter and Space open the menu of a bar
    // entry or of a submenu's item at its first item, or click the focused button.
    function barKey(event) {
        const index = bar.findIndex(({ holder }) => holder.contains(event.target));
        const entry = bar[index];
        const menu = menuOf(event.target);
        const submenu = submenus.get(event.target);
        const neighbour = step => bar[(index + step + bar.length) % bar.length];
        const moveInMenu = to => {
            const at = menu.actions.indexOf(event.target);
            menu.actions[to(at, menu.actions.length)].focus();
        };
        const stepBack = () => {
            close(menu);
            menu.opener.focus();
        };
        switch (event.key) {
        case 'ArrowRight':
            if (submenu)
                openAtFirst(submenu);
            else
                goTo(neighbour(1), menu !== null);
            break;
        case 'ArrowLeft':
            if (menu?.parent)
                stepBack();
            else
                goTo(neighbour(-1), menu !== null);
            break;
        case 'ArrowDown':
            if (menu)
                moveInMenu((at, n) => (at + 1) % n);
            else
                goTo(entry, true);
            break;
        case 'Enter':
        case ' ':
            if (submenu)
                openAtFirst(submenu);
            else if (menu || !entry.menu)
                return;
            else
                goTo(entry, true);
            break;
        case 'ArrowUp':
            if (menu)
                moveInMenu((at, n) => (at - 1 + n) % n);
            break;
        case 'Home':
        case 'End':
            if (menu)
                moveInMenu((at, n) => (event.key === 'Home' ? 0 : n - 1));
            break;
        case 'Escape':
            if (menu?.parent)
                stepBack();
            else if (menu)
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

    // The menu key and Alt pressed and released alone, from anywhere while the page is idle.
    let altAlone = false;
    function pageKey(event) {
        if (event.type === 'keydown')
            altAlone = event.key === 'Alt' && !event.repeat;
        if (!idle())
            return;
        const isMenuKey = event.type === 'keydown' && event.key === menuKey && !event.altKey && !event.ctrlKey
            && !event.shiftKey && !event.metaKey;
        const alt = event.type === 'keyup' && event.key === 'Alt' && altAlone;
        if (!isMenuKey && !alt)
            return;
        event.preventDefault();
        if (inBar()) {
            leaveBar();
            return;
        }
        goTo(bar[0], isMenuKey);
    }

    // An item of the bar or of a menu: a button that takes the focus from the keyboard alone.
    function menuItem(name, text, className) {
        const item = document.createElement('button');
        item.type = 'button';
        item.tabIndex = -1;
        if (className)
            item.className = className;
        item.textContent = text;
        if (name) {
            item.id = name;
            item.setAttribute('role', 'menuitem');
        }
        return item;
    }

    // The menu that `opener` opens, holding `items`; a submenu of `parent` when it is given.
    function createList(name, items, opener, parent) {
        const list = document.createElement('div');
        list.className = 'items';
        list.id = `${name}Items`;
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-labelledby', name);
        list.hidden = true;
        const menu = { list, opener, parent, actions: [] };
        for (const item of items) {
            const action = menuItem(item.name, item.text);
            if (item.items) {
                const holder = document.createElement('div');
                holder.className = 'submenu';
                holder.setAttribute('role', 'none');
                const submenu = createList(item.name, item.items, action, menu);
                holder.append(action, submenu.list);
                list.append(holder);
                submenus.set(action, submenu);
                action.addEventListener('click', event => {
                    event.stopPropagation();
                    if (submenu.list.hidden)
                        open(submenu);
                    else
                        close(submenu);
                });
            } else if (item.name) {
                action.addEventListener('click', () => chosen(item.name));
                list.append(action);
            } else {
                // The empty entry does nothing: it is left out of the menu a screen reader reads.
                action.disabled = true;
                action.setAttribute('aria-hidden', 'true');
                list.append(action);
                continue;
            }
            menu.actions.push(action);
        }
        opener.setAttribute('aria-haspopup', 'menu');
        opener.setAttribute('aria-expanded', 'false');
        menusByList.set(list, menu);
        return menu;
    }

    for (const entry of menus) {
        const holder = document.createElement('div');
        holder.className = 'menu';
        holder.setAttribute('role', 'none');
        const top = menuItem(entry.name, entry.text, 'top');
        holder.append(top);
        const barEntry = { holder, top, menu: null };
        if (entry.items) {
            const menu = createList(entry.name, entry.items, top, null);
            holder.append(menu.list);
            barEntry.menu = menu;
            top.addEventListener('click', event => {
                event.stopPropagation();
                if (menu.list.hidden)
                    open(menu);
                else
                    closeMenus();
            });
        } else {
            top.addEventListener('click', () => chosen(entry.name));
        }
        bar.push(barEntry);
        menuBar.append(holder);
    }
    menuBar.addEventListener('focusin', event => {
        if (!menuBar.contains(event.relatedTarget))
            focusBefore = event.relatedTarget;
    });
    menuBar.addEventListener('keydown', barKey);
    document.addEventListener('keydown', pageKey);
    document.addEventListener('keyup', pageKey);
    document.addEventListener('click', closeMenus);
    document.addEventListener('keydown', event => {
        if (event.key === 'Escape')
            closeMenus();
    });
}
