'use strict';
// How a picture looks on what lies under it: the mean colour of an emoji (rasterised once and
// kept in the scratch folder) and the CIE76 colour difference.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { parse } = require('./color');

class IconColours {
  constructor(icons, scratch, version) {
    this.icons = icons;
    this.file = path.join(scratch, `icon-colours-${version}.json`);
    this.dir = path.join(scratch, 'icon-colours');
    this.cache = fs.existsSync(this.file) ? JSON.parse(fs.readFileSync(this.file, 'utf8')) : {};
    this.dirty = false;
  }
  // Mean colour of the icon's opaque pixels, as [r, g, b].
  of(name) {
    if (this.cache[name]) return this.cache[name];
    fs.mkdirSync(this.dir, { recursive: true });
    const svg = path.join(this.dir, `${name}.svg`);
    fs.writeFileSync(svg, `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="32" height="32" viewBox="0 0 32 32">${this.icons.body(name)}</svg>`);
    const png = execFileSync('rsvg-convert', ['-w', '24', '-h', '24', svg]);
    const raw = execFileSync('convert', ['png:-', '-depth', '8', 'rgba:-'], { input: png });
    let r = 0, g = 0, b = 0, a = 0;
    for (let i = 0; i + 3 < raw.length; i += 4) {
      const w = raw[i + 3] / 255;
      r += raw[i] * w; g += raw[i + 1] * w; b += raw[i + 2] * w; a += w;
    }
    this.cache[name] = a ? [r / a, g / a, b / a].map(Math.round) : [128, 128, 128];
    this.dirty = true;
    return this.cache[name];
  }
  save() {
    if (!this.dirty) return;
    const sorted = Object.fromEntries(Object.keys(this.cache).sort().map((k) => [k, this.cache[k]]));
    fs.writeFileSync(this.file, JSON.stringify(sorted));
  }
}

function lab([r, g, b]) {
  const lin = (c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
  const [R, G, B] = [lin(r), lin(g), lin(b)];
  const x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047, y = 0.2126 * R + 0.7152 * G + 0.0722 * B, z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  const f = (t) => (t > 0.008856 ? Math.cbrt(t) : 7.787 * t + 16 / 116);
  return [116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))];
}
const deltaE = (a, b) => { const p = lab(a), q = lab(b); return Math.hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]); };
const toRgb = (c) => (typeof c === 'string' ? parse(c) : c);

// Look-alikes both ways: for an object, its own pictures and every emoji that passes for one of
// them, whichever side of the table names the pair. `objects` maps names to { pictures: [{ icon }] }.
function lookalikeTable(objects, table) {
  const near = new Map();
  const link = (a, b) => {
    if (!near.has(a)) near.set(a, new Set());
    near.get(a).add(b);
  };
  for (const [name, list] of Object.entries(table)) {
    if (!objects[name]) throw new Error(`lookalikes: no object ${name}`);
    for (const p of objects[name].pictures) for (const other of list) { link(p.icon, other); link(other, p.icon); }
  }
  return (name) => new Set(objects[name].pictures.flatMap((p) => [p.icon, ...(near.get(p.icon) || [])]));
}

module.exports = { IconColours, deltaE, toRgb, lookalikeTable };
