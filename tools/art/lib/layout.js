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

function placeScenery(rng, { icons, horizonY, W, H, count }) {
  const out = [];
  const n = Math.min(icons.length, count);
  for (let i = 0; i < n; i++) {
    const size = rng.range(210, 300);
    // One scenery piece in each stretch of the width, standing on the horizon.
    const lo = (i * W) / n, hi = ((i + 1) * W) / n;
    const px = rng.range(Math.max(lo, size / 2 - 60), Math.min(hi, W - size / 2 + 60));
    const py = Math.min(H - size / 2, horizonY - size * 0.36 + rng.range(-10, 20));
    out.push({ icon: icons[i % icons.length], px, py, size, rot: rng.range(-3, 3), body: size * SCENERY_BODY });
  }
  return out;
}

// Places things one after another. `next()` gives the next candidate ({name, icon(s), zones, rot}) or
// null; a candidate is tried at `tries` places and dropped if none fits. `bounds` is the rectangle
// its whole turned box must stay in; `backdrop(px, py)` the colour under a point.
// Two things keep apart when the upright boxes holding them at any allowed turn do not come within
// `gap` of each other.
function placeThings(rng, { next, count, bounds, zones, sizeRange, maxTurn, gap, taken, scenery, backdrop, colourOf, tries = 150, maxCandidates = 400 }) {
  const placed = [];
  for (let c = 0; c < maxCandidates && placed.length < count; c++) {
    const cand = next(placed);
    if (!cand) break;
    // Of the places that fit, the one closest to what is there already, so the zones fill up.
    let best = null;
    for (let t = 0; t < tries; t++) {
      const size = Math.round(rng.range(sizeRange[0], sizeRange[1]));
      // A candidate that comes with its turn needs only the room of that turn.
      const r = Math.ceil(halfExtent(size, size, cand.rot === undefined ? maxTurn : cand.rot).x) + 1;
      const zoneName = rng.pick(cand.zones);
      const range = centreRange(zones[zoneName], size, bounds.top + r, bounds.bottom - r);
      if (!range) continue;
      const px = Math.round(rng.range(bounds.left + r, bounds.right - r));
      const py = Math.round(pickCentre(rng, range));
      const others = taken.concat(placed);
      if (others.some((s) => Math.abs(s.px - px) < s.r + r + gap && Math.abs(s.py - py) < s.r + r + gap)) continue;
      if (scenery.some((s) => Math.hypot(s.px - px, s.py - py) < s.body + size / 2)) continue;
      if (cand.icons.some((icon) => deltaE(colourOf(icon), backdrop(px, py)) < MIN_CONTRAST)) continue;
      const room = Math.min(px - r - bounds.left, bounds.right - r - px,
        ...others.map((s) => Math.max(Math.abs(s.px - px), Math.abs(s.py - py)) - s.r - r));
      if (!best || room < best.room) best = { ...cand, px, py, size, r, zone: zoneName, room };
    }
    if (best) { delete best.room; placed.push(best); }
  }
  return placed;
}


module.exports = { placeScenery, placeThings, MIN_CONTRAST, SCENERY_BODY };
