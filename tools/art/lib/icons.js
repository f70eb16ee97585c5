'use strict';
// The emoji picture set: loads the iconify JSON from the scratch install (with the pictures drawn in
// lib/drawn.js) and turns icons into SVG.
const fs = require('fs');
const path = require('path');
const { DRAWN } = require('./drawn');

class Icons {
  constructor(packageDir) {
    const data = JSON.parse(fs.readFileSync(path.join(packageDir, 'icons.json'), 'utf8'));
    this.icons = { ...data.icons };
    for (const [name, body] of Object.entries(DRAWN)) {
      if (this.icons[name]) throw new Error(`drawn picture ${name} is an emoji name too`);
      this.icons[name] = { body };
    }
    this.aliases = data.aliases || {};
    this.size = data.width || 32;
    this.counter = 0;
  }
  has(name) { return Boolean(this.icons[name] || this.aliases[name]); }
  body(name) {
    const icon = this.icons[name] || (this.aliases[name] && this.icons[this.aliases[name].parent]);
    if (!icon) throw new Error(`no emoji named ${name}`);
    let body = icon.body;
    if (/id="/.test(body)) {
      // Several copies of one icon share a document: give each copy its own ids.
      const n = ++this.counter;
      body = body.replace(/id="([^"]+)"/g, (m, id) => `id="${id}_${n}"`)
        .replace(/url\(#([^)]+)\)/g, (m, id) => `url(#${id}_${n})`)
        .replace(/href="#([^"]+)"/g, (m, id) => `href="#${id}_${n}"`);
    }
    return body;
  }
  // The icon centred at (cx, cy), `size` wide, turned `rot` degrees clockwise on screen.
  place(name, cx, cy, size, rot = 0, extra = '') {
    const k = size / this.size;
    return `<g transform="translate(${cx.toFixed(1)} ${cy.toFixed(1)}) rotate(${rot.toFixed(1)}) ` +
      `scale(${k.toFixed(4)}) translate(${-this.size / 2} ${-this.size / 2})" ${extra}>${this.body(name)}</g>`;
  }
}

// White sticker edge with a thin dark line round it (and a soft shadow), in the icon's own units.
function stickerFilter(id, radius = 0.8, shadow = true) {
  return `<filter id="${id}" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">` +
    `<feMorphology in="SourceAlpha" operator="dilate" radius="${radius + 0.3}" result="outer"/>` +
    `<feFlood flood-color="#3b3450" flood-opacity="0.75"/><feComposite in2="outer" operator="in" result="line"/>` +
    `<feMorphology in="SourceAlpha" operator="dilate" radius="${radius}" result="grow"/>` +
    `<feFlood flood-color="#ffffff"/><feComposite in2="grow" operator="in" result="white"/>` +
    `<feMerge result="edge"><feMergeNode in="line"/><feMergeNode in="white"/></feMerge>` +
    (shadow
      ? `<feGaussianBlur in="grow" stdDeviation="0.6" result="blur"/><feOffset in="blur" dx="0.3" dy="0.7" result="off"/>` +
        `<feFlood flood-color="#000000" flood-opacity="0.25"/><feComposite in2="off" operator="in" result="shadow"/>` +
        `<feMerge><feMergeNode in="shadow"/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>`
      : `<feMerge><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>`) +
    `</filter>`;
}

module.exports = { Icons, stickerFilter };
