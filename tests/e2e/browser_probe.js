// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's own reader of the exported tag that browser_e2e.sh put in its body: the one
// anchor the browser made of it, its attributes and text, the status texts its handlers set
// when the pointer enters and leaves it, and every script error on the way. Each value is
// compared with `expected` (UTF-8 in base64, written into the page before this script); the
// verdict goes on the root element, the reading into a "reading" block, for --dump-dom.
const errors = [];
window.addEventListener('error', event => errors.push(event.error ? event.error.name : event.message));
const consoleError = console.error;
console.error = (...args) => {
    errors.push(`console.error ${args.join(' ')}`);
    consoleError(...args);
};
const ran = [];
function seen(what) { ran.push(what); } // what the extra statements of the forms call
window.status = 'unset';                // so that a handler setting an empty text shows

const decode = base64 => new TextDecoder().decode(Uint8Array.from(atob(base64), c => c.charCodeAt(0)));
const read = ['href', 'target', 'onmouseover', 'onmouseout']; // the rest are "others"

// The pointer entering or leaving the anchor, as the browser delivers it; the status text after.
function hover(anchor, type) {
    anchor.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true, view: window}));
    return window.status;
}

function readAnchor() {
    const anchors = document.querySelectorAll('a');
    if (anchors.length !== 1) return {anchors: String(anchors.length)};
    const anchor = anchors[0];
    const others = [...anchor.attributes].filter(a => !read.includes(a.name)).map(a => `${a.name}=${a.value}`);
    return { // in this order: the hovering runs the handlers before ran and errors are read
        anchors: '1',
        href: anchor.getAttribute('href') ?? '-',
        target: anchor.getAttribute('target') ?? '-',
        text: anchor.textContent,
        over: hover(anchor, 'mouseover'),
        out: hover(anchor, 'mouseout'),
        ran: ran.join(',') || '-',
        others: others.join(' ') || '-',
        errors: errors.join(',') || 'none',
    };
}

document.addEventListener('DOMContentLoaded', () => {
    const reading = readAnchor();
    const wanted = {anchors: '1'};
    for (const [key, value] of Object.entries(expected)) wanted[key] = decode(value);
    const shown = text => text.length > 80 ? `${text.slice(0, 40)}...${text.slice(-20)} (${text.length} characters)` : text;
    const lines = Object.entries(wanted).map(([key, value]) => reading[key] === value
        ? `  ${key}: ${shown(value)}`
        : `  ${key}: read <${shown(String(reading[key]))}>, expected <${shown(value)}>  MISMATCH`);
    const pass = Object.keys(wanted).every(key => reading[key] === wanted[key]);
    document.documentElement.dataset.verdict = pass ? 'pass' : 'fail';
    const pre = document.createElement('pre');
    pre.id = 'reading';
    pre.textContent = lines.join('\n');
    document.body.append(pre);
});
