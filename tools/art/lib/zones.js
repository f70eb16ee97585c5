'use strict';
// Where things belong on a level picture: sky, ground, water, and indoors the counter and shelves.
// A band zone holds centres between y0 and y1 (picture pixels, y down); a line zone is a surface
// that things stand on (their bottom on y).

const SHELF_GAP = 230;

// Zones of a theme's picture, from its style, horizon and features.
function zonesOf(theme, H) {
  const h = Math.round(H * theme.horizon);
  const f = new Set(theme.features || []);
  const z = {};
  if (theme.style === 'indoor') {
    const top = f.has('counter') ? h - 40 : h - 20;
    if (f.has('counter')) z.counter = { line: top };
    z.shelves = { lines: shelfLines(top) };
    z.ground = { y0: h + 30, y1: H };
  } else if (theme.style === 'sea') {
    z.water = { y0: 0, y1: h - 150 };
    z.ground = { y0: h - 110, y1: H };
  } else if (theme.style === 'space') {
    z.sky = { y0: 0, y1: h - 80 };
    z.ground = { y0: h - 40, y1: H };
  } else {
    z.sky = { y0: 0, y1: h - 70 };
    if (f.has('sea')) {
      z.water = { y0: h + 50, y1: h + 105 };
      z.ground = { y0: h + 190, y1: H };
    } else {
      z.ground = { y0: h + 10, y1: H };
    }
  }
  return z;
}
// Shelf boards above a surface, one every SHELF_GAP pixels, the highest no higher than 330.
function shelfLines(surface) {
  const lines = [];
  for (let y = surface - SHELF_GAP; y >= 320; y -= SHELF_GAP) lines.push(y);
  return lines.length ? lines : [surface - 200];
}

// Centre heights a thing of `size` may take in a zone, clipped to [lo, hi]; null when none.
function centreRange(zone, size, lo, hi) {
  const spans = zone.line !== undefined ? [zone.line] : zone.lines;
  if (spans) {
    const ok = spans.map((y) => y - 0.44 * size).filter((c) => c >= lo && c <= hi);
    return ok.length ? { at: ok } : null;
  }
  const a = Math.max(zone.y0, lo), b = Math.min(zone.y1, hi);
  return a <= b ? { y0: a, y1: b } : null;
}
function pickCentre(rng, range) {
  return range.at ? rng.pick(range.at) + rng.range(-4, 4) : rng.range(range.y0, range.y1);
}
// Whether a centre height lies in a zone (with a little slack for the jitter on surfaces).
function inZone(zone, py, size) {
  const spans = zone.line !== undefined ? [zone.line] : zone.lines;
  if (spans) return spans.some((y) => Math.abs(py - (y - 0.44 * size)) <= 6);
  return py >= zone.y0 - 0.5 && py <= zone.y1 + 0.5;
}

// The zones a thing may take in a theme: its own list, else standing places (and, where nothing
// falls, such as in space or indoors, every zone of the picture).
const STANDING = ['ground', 'counter', 'shelves'];
function allowedZones(theme, zones, own) {
  const names = Object.keys(zones);
  if (theme.style === 'indoor') return names.filter((n) => STANDING.includes(n));
  const list = own || STANDING;
  const ok = names.filter((n) => list.includes(n));
  if (theme.style === 'space' && !own) return names;
  return ok;
}

module.exports = { zonesOf, centreRange, pickCentre, inZone, allowedZones };
