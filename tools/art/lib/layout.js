'use strict';
// Lays out a level picture: big scenery along the horizon, then hidden-object slots and decoys in
// the zones where each thing belongs, all under one size range and one spacing rule, off the
// scenery and never on a backdrop of nearly their own colour.
const { halfExtent } = require('./place');
const { centreRange, pickCentre } = require('./zones');
const { deltaE } = require('./look');

const MIN_CONTRAST = 25;
// Scenery keeps this share of its box as solid picture; nothing may overlap that circle.
const SCENERY_BODY = 0.42;

// Big scenery along the horizon, one piece in each stretch of the width, kept off drawn buildings
// (`avoid`: boxes { px, py, rx, ry }) and off each other; a piece without room is left out.
// Buildings (`grounded`) stand with their foot a little below the horizon, on the grass.
// `sizeOf(icon)` gives a piece's size range (the world-size table: trees and beds are big).
function placeScenery(rng, { icons, horizonY, W, H, count, avoid = [], grounded = new Set(), sizeOf = () => [210, 300] }) {
  const out = [];
  const n = Math.min(icons.length, count);
  for (let i = 0; i < n; i++) {
    const icon = icons[i % icons.length];
    const [s0, s1] = sizeOf(icon);
    const size = rng.range(s0, s1);
    const lo = (i * W) / n, hi = ((i + 1) * W) / n;
    const py = grounded.has(icon) ? Math.round(horizonY + 45 - size * 0.46 + rng.range(0, 10))
      : Math.min(H - size / 2, horizonY - size * 0.36 + rng.range(-10, 20));
    let px = null;
    for (let t = 0; t < 12 && px === null; t++) {
      const x = rng.range(Math.max(lo, size / 2 - 60), Math.min(hi, W - size / 2 + 60));
      const clear = !avoid.some((b) => overlapsBox(b, x, py, size * SCENERY_BODY)) &&
        !out.some((o) => Math.abs(o.px - x) < o.body + size * SCENERY_BODY);
      if (clear || t === 11) px = clear ? x : null;
    }
    if (px === null) continue;
    out.push({ icon, px, py, size, rot: rng.range(-3, 3), body: size * SCENERY_BODY });
  }
  return out;
}

// Whether a square of half size `r` round (px, py) comes within `gap` of a taken place: a box
// { px, py, rx, ry } or a square { px, py, r }.
function overlapsBox(s, px, py, r, gap = 0) {
  return Math.abs(s.px - px) < (s.rx ?? s.r) + r + gap && Math.abs(s.py - py) < (s.ry ?? s.r) + r + gap;
}

// Places things one after another. `next()` gives the next candidate ({name, icon(s), zones, rot}) or
// null; a candidate is tried at `tries` places and dropped if none fits. `bounds` is the rectangle
// its whole turned box must stay in; `backdrop(px, py)` the colour under a point.
// Two things keep apart when the upright boxes holding them at any allowed turn do not come within
// `gap` of each other.
// `overlap` lets things of one run overlap each other by that share of the smaller one (a heap
// of decoys, one partly behind another), `nearOverlap` the things `near` (decoys a little behind
// the objects' places); what was `taken` keeps the full gap.
function placeThings(rng, { next, count, bounds, zones, sizeRange, maxTurn, gap, taken, scenery, backdrop, colourOf, tries = 150, maxCandidates = 400, overlap = 0, near = [], nearOverlap = 0, wet = [] }) {
  const placed = [];
  for (let c = 0; c < maxCandidates && placed.length < count; c++) {
    const cand = next(placed);
    if (!cand) break;
    // Of the places that fit, the one closest to what is there already, so the zones fill up.
    let best = null;
    for (let t = 0; t < tries; t++) {
      const sr = cand.sizeRange || sizeRange;
      const size = Math.round(rng.range(sr[0], sr[1]));
      // A candidate that comes with its turn needs only the room of that turn.
      const r = Math.ceil(halfExtent(size, size, cand.rot === undefined ? maxTurn : cand.rot).x) + 1;
      const zoneName = rng.pick(cand.zones);
      const range = centreRange(zones[zoneName], size, bounds.top + r, bounds.bottom - r);
      if (!range) continue;
      const px = Math.round(rng.range(bounds.left + r, bounds.right - r));
      const py = Math.round(pickCentre(rng, range));
      const others = taken.concat(near, placed);
      if (taken.some((s) => overlapsBox(s, px, py, r, gap))) continue;
      if (near.some((s) => overlapsBox(s, px, py, r, -nearOverlap * Math.min(r, s.r)))) continue;
      if (placed.some((s) => overlapsBox(s, px, py, r, overlap ? -overlap * Math.min(r, s.rx ?? s.r) : gap))) continue;
      if (!cand.beforeScenery && scenery.some((s) => Math.hypot(s.px - px, s.py - py) < s.body + size / 2)) continue;
      if (cand.icons.some((icon) => deltaE(colourOf(icon), backdrop(px, py)) < MIN_CONTRAST)) continue;
      // Only water things stand with their foot in a pond.
      const foot = footInWater(wet, px, py, size);
      if (foot && !cand.swims) continue;
      const room = Math.min(px - r - bounds.left, bounds.right - r - px,
        ...others.map((s) => Math.max(Math.abs(s.px - px) - (s.rx ?? s.r), Math.abs(s.py - py) - (s.ry ?? s.r)) - r));
      // Overlapping things are spread instead: any free place will do.
      const fill = overlap ? Math.max(0, room) : room;
      if (!best || fill < best.room) best = { ...cand, px, py, size, r, zone: zoneName, room: fill, wet: foot };
    }
    if (best) { delete best.room; placed.push(best); }
  }
  return placed;
}


// Whether a thing of `size` centred at (px, py) has its foot in the `wet` places: ellipses
// { px, py, rx, ry } (ponds) or bands { y0, y1 } across the picture (the sea).
function footInWater(wet, px, py, size) {
  const fy = py + 0.42 * size;
  return wet.some((e) => (e.y0 !== undefined ? fy >= e.y0 && fy <= e.y1 : ((px - e.px) / e.rx) ** 2 + ((fy - e.py) / e.ry) ** 2 < 1));
}

module.exports = { placeScenery, placeThings, overlapsBox, footInWater, MIN_CONTRAST, SCENERY_BODY };
