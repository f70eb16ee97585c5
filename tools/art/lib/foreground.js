'use strict';
// A level's foreground: themed pieces drawn in front of the objects (bushes, fences, shelf lips,
// sand heaps, snow drifts...), as a transparent picture of the level's size. A piece covers the
// lower part of a thing's box, never its upper half (where faces, handles and tops are); pieces
// stand in front of decoys and on their own too, so a piece says nothing about what is behind it.
const { mix, lighten, darken } = require('./color');

const W = 1920, H = 1080;

// Depth of cover (share of a box's height, from its bottom) by level of a pack, and the least
// visible share of every object that the level must keep (measured from the rendered masks).
const CURVE = [
  { depth: [0, 0.07], minVisible: 0.9 },
  { depth: [0.06, 0.18], minVisible: 0.8 },
  { depth: [0.1, 0.26], minVisible: 0.7 },
  { depth: [0.16, 0.34], minVisible: 0.6 },
  { depth: [0.2, 0.4], minVisible: 0.6 },
];
const MAX_DEPTH = 0.42;  // the box's centre always shows
const BAR_TOP = H - 200;  // nothing of the foreground hides under the picture bar
const curveOf = (levelIndex) => CURVE[Math.min(levelIndex, CURVE.length - 1)];

// The look of a theme's pieces: on the ground, on boards (shelves, counters) and in the sky.
const KINDS = {
  park: { ground: 'bush', sky: 'cloud', colour: '#4f9e3f' },
  kitchen: { ground: 'crate', board: 'lip', colour: '#b07a4a' },
  toyroom: { ground: 'toybox', board: 'lip', colour: '#b07a4a' },
  beach: { ground: 'sand', water: 'wave', sky: 'cloud', colour: '#dfae62' },
  farm: { ground: 'hay', sky: 'cloud', colour: '#e6be55' },
  winter: { ground: 'snow', sky: 'cloud', colour: '#e8f0ff' },
  space: { ground: 'rock', sky: 'rock', colour: '#8c7fb8' },
  sea: { ground: 'weed', water: 'bubbles', colour: '#3f9e6a' },
  jungle: { ground: 'bush', sky: 'leaves', colour: '#2f8a3a' },
  party: { ground: 'gift', sky: 'cloud', colour: '#ff8fab' },
  city: { ground: 'hedge', sky: 'cloud', colour: '#4f9e3f' },
  castle: { ground: 'stones', sky: 'cloud', colour: '#a8a29a' },
};

// A piece in front of a box centred at (px, py), `size` wide: its top edge `depth` of the box above
// the box's bottom, about as wide as the box. `zone` names what it stands on.
function pieceFor(rng, { px, py, size, depth, zone, theme }) {
  const kinds = KINDS[theme] || KINDS.park;
  const onBoard = zone === 'counter' || zone === 'shelves';
  const kind = onBoard ? kinds.board || kinds.ground : (zone === 'sky' ? kinds.sky : zone === 'water' ? kinds.water : null) || kinds.ground;
  const bottom = py + size / 2;
  return {
    kind, colour: kinds.colour, zone,
    cx: px + rng.range(-0.15, 0.15) * size,
    top: bottom - depth * size,
    // Its foot a little under the box's bottom, so it stands in front of the thing; on a board it
    // is the board's raised front edge.
    base: Math.min(onBoard ? py + 0.44 * size + 26 : bottom + Math.max(18, 0.22 * size), BAR_TOP),
    w: size * rng.range(1.05, 1.45),
    seed: rng.int(0, 1e6),
  };
}

// Bumpy mound (bush, snow drift, sand heap, hay) as overlapping ellipses whose highest point is `top`.
function mound(p, rng, colour, { bumps = 5, shade = 0.18, strands = null } = {}) {
  const h = p.base - p.top, out = [];
  const n = bumps, step = p.w / (n - 1);
  const left = p.cx - p.w / 2;
  const dark = darken(colour, shade), light = lighten(colour, 0.22);
  out.push(`<rect x="${(left).toFixed(1)}" y="${(p.top + h * 0.45).toFixed(1)}" width="${p.w.toFixed(1)}" height="${(h * 0.55).toFixed(1)}" rx="${(h * 0.25).toFixed(1)}" fill="${dark}"/>`);
  for (let i = 0; i < n; i++) {
    const x = left + i * step, lift = i === 0 || i === n - 1 ? 0.5 : rng.range(0.78, 1);
    const ry = (h * lift) / 2 + 4, cy = p.base - ry;
    out.push(`<ellipse cx="${x.toFixed(1)}" cy="${cy.toFixed(1)}" rx="${(step * 0.72).toFixed(1)}" ry="${ry.toFixed(1)}" fill="${i % 2 ? colour : mix(colour, dark, 0.35)}"/>`);
  }
  // The real top: one bump at the full height over the middle.
  out.push(`<ellipse cx="${p.cx.toFixed(1)}" cy="${(p.top + h / 2).toFixed(1)}" rx="${(p.w * 0.24).toFixed(1)}" ry="${(h / 2).toFixed(1)}" fill="${colour}"/>`);
  out.push(`<ellipse cx="${(p.cx - p.w * 0.08).toFixed(1)}" cy="${(p.top + h * 0.3).toFixed(1)}" rx="${(p.w * 0.1).toFixed(1)}" ry="${(h * 0.12).toFixed(1)}" fill="${light}" opacity="0.7"/>`);
  if (strands) {
    for (let i = 0; i < 9; i++) {
      const x = left + rng.range(0.1, 0.9) * p.w, y = p.top + h * rng.range(0.35, 0.8);
      out.push(`<path d="M${x.toFixed(1)} ${y.toFixed(1)} l${rng.range(-14, 14).toFixed(1)} ${(-h * 0.22).toFixed(1)}" stroke="${strands}" stroke-width="3" stroke-linecap="round"/>`);
    }
  }
  return out.join('');
}

function boxPiece(p, colour, { lid = true, stripe = null } = {}) {
  const h = p.base - p.top, x = p.cx - p.w / 2;
  let s = `<rect x="${x.toFixed(1)}" y="${p.top.toFixed(1)}" width="${p.w.toFixed(1)}" height="${h.toFixed(1)}" rx="8" fill="${colour}"/>` +
    `<rect x="${x.toFixed(1)}" y="${p.top.toFixed(1)}" width="${p.w.toFixed(1)}" height="${Math.min(14, h * 0.3).toFixed(1)}" rx="6" fill="${lighten(colour, 0.25)}"/>`;
  if (lid) s += `<rect x="${(x + 6).toFixed(1)}" y="${(p.top + h * 0.5).toFixed(1)}" width="${(p.w - 12).toFixed(1)}" height="5" fill="${darken(colour, 0.2)}"/>`;
  if (stripe) s += `<rect x="${(p.cx - 10).toFixed(1)}" y="${p.top.toFixed(1)}" width="20" height="${h.toFixed(1)}" fill="${stripe}"/>`;
  return s;
}

const DRAW = {
  bush: (p, r) => mound(p, r, p.colour, { bumps: 5 }),
  hedge: (p, r) => mound(p, r, darken(p.colour, 0.05), { bumps: 7, shade: 0.25 }),
  leaves: (p, r) => mound(p, r, p.colour, { bumps: 4, shade: 0.3 }),
  weed: (p, r) => mound(p, r, p.colour, { bumps: 6, shade: 0.25, strands: lighten(p.colour, 0.3) }),
  snow: (p, r) => mound(p, r, p.colour, { bumps: 3, shade: 0.22 }),
  sand: (p, r) => mound(p, r, p.colour, { bumps: 4, shade: 0.12 }),
  hay: (p, r) => mound(p, r, p.colour, { bumps: 5, shade: 0.2, strands: darken(p.colour, 0.3) }),
  rock: (p, r) => mound(p, r, p.colour, { bumps: 3, shade: 0.3 }),
  stones: (p, r) => mound(p, r, p.colour, { bumps: 6, shade: 0.25 }),
  cloud: (p, r) => mound(p, r, '#ffffff', { bumps: 4, shade: 0.06 }),
  bubbles: (p, r) => mound(p, r, '#bfeeff', { bumps: 5, shade: 0.1 }),
  wave: (p, r) => mound(p, r, '#5fc6f0', { bumps: 6, shade: 0.15 }),
  crate: (p) => boxPiece(p, p.colour),
  toybox: (p, r) => boxPiece(p, r.pick(['#6aa8e8', '#ff8fab', '#ffd166', '#8ac926']), { stripe: '#ffffff' }),
  gift: (p, r) => boxPiece(p, r.pick(['#ff8fab', '#b388eb', '#4cc9f0', '#ffd166']), { lid: false, stripe: '#fff3b0' }),
  lip: (p) => {
    const h = p.base - p.top, x = p.cx - p.w / 2;
    return `<rect x="${x.toFixed(1)}" y="${p.top.toFixed(1)}" width="${p.w.toFixed(1)}" height="${h.toFixed(1)}" rx="10" fill="${p.colour}"/>` +
      `<rect x="${x.toFixed(1)}" y="${p.top.toFixed(1)}" width="${p.w.toFixed(1)}" height="8" rx="4" fill="${lighten(p.colour, 0.3)}"/>` +
      `<rect x="${x.toFixed(1)}" y="${(p.base - 8).toFixed(1)}" width="${p.w.toFixed(1)}" height="8" fill="${darken(p.colour, 0.25)}"/>`;
  },
};

// A soft shadow under a thing standing at (px, bottom), `w` wide.
function contactShadow(px, bottom, w) {
  return `<ellipse cx="${px.toFixed(1)}" cy="${(bottom - w * 0.03).toFixed(1)}" rx="${(w * 0.36).toFixed(1)}" ry="${(w * 0.07).toFixed(1)}" fill="#000000" opacity="0.18" filter="url(#soft)"/>`;
}
const SHADOW_DEFS = '<filter id="soft" x="-30%" y="-60%" width="160%" height="220%"><feGaussianBlur stdDeviation="4"/></filter>';

// The foreground of a level: pieces in front of slots (depth from the level's curve, each slot its
// own), decoys and a few free places, and a strip of low tufts under the bar.
function planForeground(rng, { themeName, levelIndex, slots, decoys, depthScale = {}, guard = {} }) {
  const curve = curveOf(levelIndex);
  const pieces = [];
  slots.forEach((s, i) => {
    // Some slots stay open, so not every target hides; later levels cover more of them.
    const open = rng.next() < 0.25 - 0.04 * Math.min(levelIndex, 4);
    const depth = Math.min(MAX_DEPTH, rng.range(curve.depth[0], curve.depth[1]) * (depthScale[i] ?? 1));
    const piece = { ...pieceFor(rng, { px: s.px, py: s.py, size: s.size, depth, zone: s.zone, theme: themeName }), slot: i };
    if (!open && depth > 0.015) pieces.push(piece);
  });
  for (const d of decoys) {
    const open = rng.next() < 0.6;
    const piece = pieceFor(rng, { px: d.px, py: d.py, size: d.size, depth: rng.range(0.15, 0.4), zone: d.zone, theme: themeName });
    if (!open) pieces.push(piece);
  }
  // Nothing in front of the upper half of a slot's box (turned as far as it may be).
  const clear = (p) => slots.every((s, i) => {
    const half = s.size * (0.62 + (guard[i] ?? 0));
    return p.slot === i || p.cx + p.w / 2 < s.px - half || p.cx - p.w / 2 > s.px + half ||
      p.top > s.py + s.size * (guard[i] ?? 0) + 2 || p.base < s.py - half;
  });
  return { themeName, pieces: pieces.filter(clear) };
}

function foregroundSvg(rng, { pieces }) {
  const body = pieces.map((p) => DRAW[p.kind](p, rng.fork(String(p.seed)))).join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">${body}</svg>`;
}

module.exports = { planForeground, foregroundSvg, contactShadow, SHADOW_DEFS, curveOf, CURVE, MAX_DEPTH, KINDS };
