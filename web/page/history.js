// The history of the run beside the bench: a panel under it, hidden until opened, listing the
// steps taken (the start first) as a list box that only renders the rows in sight, so that a
// history of a million steps costs no more than one of ten. Each rendered row tells its place
// in the whole list (aria-setsize, aria-posinset); the row the bench shows is the selected one.
// The arrow keys, Page Up, Page Down, Home and End move through the rows, Enter or a click
// takes the bench to the row. The page asks the module for a row only while no command runs.

// A row's height in pixels (ventrik.css: .history-list [role=option]).
const RowHeight = 20;
// Rows rendered above and below those in sight, for a smooth scroll.
const Spare = 4;

export function createHistory({ texts, rowOf, choose, idle }) {
    const panel = document.getElementById('HistoryPanel');
    panel.style.width = document.getElementById('Status').style.width;
    const list = document.getElementById('HistoryList');
    document.getElementById('HistoryTitle').textContent = texts.historyTitle;
    const head = panel.querySelector('.history-head').children;
    head[0].textContent = texts.historyStep;
    head[1].textContent = texts.historyWord;
    head[2].textContent = texts.historySentence;

    let rows = 0;    // the rows of the history
    let shown = 0;   // the one the bench shows
    let active = 0;  // the one the keyboard is on
    let stale = true;

    const optionId = row => `HistoryRow${row}`;

    function makeOption(row) {
        const made = rowOf(row);
        const option = document.createElement('div');
        option.id = optionId(row);
        option.setAttribute('role', 'option');
        option.setAttribute('aria-setsize', String(rows));
        option.setAttribute('aria-posinset', String(row + 1));
        option.style.top = `${row * RowHeight}px`;
        for (const text of [made?.number ?? '', made?.word ?? '', made?.sentence ?? '']) {
            const cell = document.createElement('span');
            cell.textContent = text;
            option.append(cell);
        }
        option.addEventListener('click', () => {
            active = row;
            choose(row);
        });
        return option;
    }

    // The rows in sight (and a few more), the active one among them.
    function render() {
        if (panel.hidden || !idle())
            return;
        list.style.setProperty('--rows', String(rows));
        const first = Math.max(0, Math.floor(list.scrollTop / RowHeight) - Spare);
        const last = Math.min(rows, Math.ceil((list.scrollTop + list.clientHeight) / RowHeight) + Spare);
        const wanted = new Set();
        for (let row = first; row < last; ++row)
            wanted.add(row);
        if (active < rows)
            wanted.add(active);
        const kept = new Map();
        for (const option of [...list.children]) {
            const row = Number(option.id.slice('HistoryRow'.length));
            if (stale || !wanted.has(row))
                option.remove();
            else
                kept.set(row, option);
        }
        stale = false;
        for (const row of wanted) {
            const option = kept.get(row) ?? list.appendChild(makeOption(row));
            option.setAttribute('aria-selected', String(row === shown));
            option.classList.toggle('active', row === active);
        }
        if (active < rows)
            list.setAttribute('aria-activedescendant', optionId(active));
        else
            list.removeAttribute('aria-activedescendant');
    }

    // Scrolls the active row into sight.
    function reveal() {
        const top = active * RowHeight;
        if (top < list.scrollTop)
            list.scrollTop = top;
        else if (top + RowHeight > list.scrollTop + list.clientHeight)
            list.scrollTop = top + RowHeight - list.clientHeight;
    }

    function moveTo(row) {
        active = Math.max(0, Math.min(rows - 1, row));
        reveal();
        render();
    }

    const page = () => Math.max(1, Math.floor(list.clientHeight / RowHeight) - 1);
    const moves = {
        ArrowUp: () => active - 1,
        ArrowDown: () => active + 1,
        PageUp: () => active - page(),
        PageDown: () => active + page(),
        Home: () => 0,
        End: () => rows - 1,
    };
    list.addEventListener('keydown', event => {
        if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey || rows === 0)
            return;
        if (moves[event.key]) {
            event.preventDefault();
            moveTo(moves[event.key]());
        } else if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
            choose(active);
        }
    });
    list.addEventListener('scroll', render);

    return {
        // The history changed during a command: rows are made once it is over (refresh).
        changed(count, at) {
            stale = stale || count < rows || count === 1;
            rows = count;
            shown = at;
            active = at;
        },
        open() {
            panel.hidden = false;
            stale = true;
            reveal();
            list.focus();
        },
        refresh() {
            if (!panel.hidden) {
                reveal();
                render();
            }
        },
    };
}
