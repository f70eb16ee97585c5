'use strict';
// Small colour helpers for gradients and palette variants.
function parse(hex) {
  const h = hex.replace('#', '');
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
}
function hex(rgb) {
  return '#' + rgb.map((v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0')).join('');
}
function mix(a, b, t) {
  const x = parse(a), y = parse(b);
  return hex(x.map((v, i) => v + (y[i] - v) * t));
}
const lighten = (c, t) => mix(c, '#ffffff', t);
const darken = (c, t) => mix(c, '#000000', t);

// Five moods for the five levels of a pack: the same place at different times of day.
const MOODS = [
  { sky: null, ground: null },
  { sky: ['#ffffff', 0.12], ground: ['#fff3b0', 0.1] },
  { sky: ['#ffd59a', 0.22], ground: ['#ffcf7a', 0.12] },
  { sky: ['#d9c8ff', 0.25], ground: ['#c8e0ff', 0.1] },
  { sky: ['#ff9d7a', 0.5], ground: ['#ff9d7a', 0.18] },
];
function mood(colors, which, index) {
  const m = MOODS[index % MOODS.length][which];
  return m ? colors.map((c) => mix(c, m[0], m[1])) : colors.slice();
}

module.exports = { parse, hex, mix, lighten, darken, mood, MOODS };
