// The picture of the data path: an inline SVG drawn from the layout's tables (units, wires and
// their places), in a panel under the bench, hidden until opened. Each step's marks arrive as
// one text (PageView.cpp): per unit, then per wire, "1" lit or "0" faint and the value in two
// hexadecimal digits ("--" none). A lit element is drawn thick and solid, a faint one thin and
// dashed, so forced colours keep the difference. Every unit takes the focus and is named with
// its value; the picture is a named group described by the step's sentence.

const Svg = 'http://www.w3.org/2000/svg';
const ArrowSize = 5;
const FontPx = 11;

function svg(name, attributes = {}) {
    const element = document.createElementNS(Svg, name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, value);
    return element;
}

const bits = (value, width) => value.toString(2).padStart(width, '0');

function createUnit(unit) {
    const group = svg('g', { class: 'unit', 'data-name': unit.name, id: `Path${unit.name}` });
    group.append(svg('rect', { x: unit.left, y: unit.top, width: unit.width, height: unit.height }));
    const text = svg('text', { 'aria-hidden': 'true' });
    group.append(text);
    if (unit.bits > 0) {
        group.setAttribute('tabindex', '0');
        group.setAttribute('role', 'img');
    }
    return { element: group, text, unit };
}

function createWire(wire) {
    const group = svg('g', { class: 'wire', 'data-name': wire.name });
    const points = wire.points.map(([x, y]) => `${x},${y}`).join(' ');
    group.append(svg('polyline', { points }));
    const [end, before] = [wire.points.at(-1), wire.points.at(-2)];
    const dx = Math.sign(end[0] - before[0]);
    const dy = Math.sign(end[1] - before[1]);
    const back = [end[0] - dx * ArrowSize * 1.6, end[1] - dy * ArrowSize * 1.6];
    const arrow = [end, [back[0] - dy * ArrowSize, back[1] + dx * ArrowSize], [back[0] + dy * ArrowSize, back[1] - dx * ArrowSize]];
    group.append(svg('polygon', { points: arrow.map(([x, y]) => `${x},${y}`).join(' ') }));
    const title = svg('title');
    title.textContent = wire.caption;
    group.append(title);
    const label = svg('text', { x: wire.label[0], y: wire.label[1] + FontPx - 2, 'aria-hidden': 'true' });
    group.append(label);
    return { element: group, label, wire };
}

// A unit's caption and value, one line or two as the window writes them.
function writeUnit({ text, unit, element }, value) {
    const shown = value === null || unit.bits === 0 ? '' : bits(value, unit.bits);
    text.replaceChildren();
    const line = (content, x, y, anchor) => {
        const span = svg('tspan', { x, y, 'text-anchor': anchor });
        span.textContent = content;
        text.append(span);
    };
    const middle = unit.left + unit.width / 2;
    if (unit.bits === 0)
        line(unit.caption, unit.left + 4, unit.top + FontPx + 1, 'start');
    else if (unit.height < 30)
        line(shown ? `${unit.caption} ${shown}` : unit.caption, unit.left + 4, unit.top + unit.height / 2 + 4, 'start');
    else if (shown) {
        line(unit.caption, middle, unit.top + unit.height / 2 - 2, 'middle');
        line(shown, middle, unit.top + unit.height / 2 + FontPx, 'middle');
    } else
        line(unit.caption, middle, unit.top + unit.height / 2 + 4, 'middle');
    if (unit.bits > 0)
        element.setAttribute('aria-label', shown ? `${unit.caption}: ${shown}` : unit.caption);
}

export function createPath(panel, path, onClose) {
    const heading = document.createElement('h2');
    heading.id = 'DataPathTitle';
    heading.textContent = path.title;
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = path.close;
    close.addEventListener('click', () => {
        panel.hidden = true;
        onClose();
    });
    const sentence = document.createElement('p');
    sentence.id = 'DataPathSentence';
    sentence.className = 'unseen';
    const picture = svg('svg', {
        id: 'DataPath', role: 'group', width: path.width, height: path.height,
        viewBox: `0 0 ${path.width} ${path.height}`, 'aria-labelledby': 'DataPathTitle',
        'aria-describedby': 'DataPathSentence',
    });
    const wires = path.wires.map(createWire);
    const units = path.units.map(createUnit);
    for (const wire of wires)
        picture.append(wire.element);
    for (const unit of units)
        picture.append(unit.element);
    const header = document.createElement('div');
    header.className = 'caption';
    header.append(heading, close);
    panel.append(header, picture, sentence);
    units.forEach(unit => writeUnit(unit, null));

    return {
        open() {
            panel.hidden = false;
            panel.scrollIntoView({ block: 'nearest' });
            units.find(({ unit }) => unit.bits > 0).element.focus();
        },
        show(code, text) {
            const entry = i => ({ lit: code[3 * i] === '1', value: code[3 * i + 1] === '-' ? null : parseInt(code.substr(3 * i + 1, 2), 16) });
            units.forEach((unit, i) => {
                const { lit, value } = entry(i);
                unit.element.classList.toggle('lit', lit);
                writeUnit(unit, value);
            });
            wires.forEach((wire, i) => {
                const { lit, value } = entry(units.length + i);
                wire.element.classList.toggle('lit', lit);
                wire.label.textContent = value === null ? '' : bits(value, wire.wire.bits);
                // A lit wire above the faint ones it crosses.
                if (lit)
                    picture.insertBefore(wire.element, units[0].element);
            });
            sentence.textContent = text;
        },
        // The names of the elements drawn, in drawing order.
        drawn: () => [...picture.querySelectorAll('[data-name]')].map(element => element.dataset.name),
    };
}
