// The page's menu bar as the desktop window's: each bar entry a menu item, with its drop-down
// menu when it has one. The mouse opens and chooses as there. From the keyboard the menu key
// opens the first menu at its first item and Alt alone puts the bar in keyboard mode; the arrows
// move, Enter or Space chooses, Escape steps back, and leaving the bar gives the focus back to
// where it was.

// Builds the bar in `menuBar` from the layout's menu and menu key. `choose(name)` runs the
// command of a chosen entry; `idle()` says whether the keyboard may open the bar now (no
// command runs and the session goes on).
export function createMenu(menuBar, menus, menuKey, { choose, idle }) {
    const bar = []; // per bar entry: its holder, its item, its menu (or null) and the menu's entries that act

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

    function chosen(name) {
        leaveBar();
        choose(name);
    }

    // Arrows, Home, End, Escape and Tab inside the bar; Enter and Space open the menu of a bar
    // entry at its first item, or click the focused button.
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
        enterBar();
        goTo(bar[0], isMenuKey);
    }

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
                    action.addEventListener('click', () => chosen(item.name));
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
            top.addEventListener('click', () => chosen(menu.name));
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
