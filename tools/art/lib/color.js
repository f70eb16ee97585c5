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

// Five light tints for the five levels of a pack. Levels whose titles name a time of day (sunset,
// night) take that time's colours from the recipe instead.
const MOODS = [
  { sky: null, ground: null },
  { sky: ['#ffffff', 0.12], ground: ['#fff3b0', 0.1] },
  { sky: ['#ffd59a', 0.22], ground: ['#ffcf7a', 0.12] },
  { sky: ['#d9c8ff', 0.18], ground: ['#c8e0ff', 0.08] },
  { sky: ['#ffe0a0', 0.2], ground: ['#ffd27a', 0.1] },
];
// A room takes a wall colour of its own on each level (mint, lavender, sky blue, butter) and a
// floor to suit; outdoors the light tints above.
const ROOMS = [
  { sky: null, ground: null },
  { sky: ['#d2f4df', 0.8], ground: ['#e8c9a0', 0.2] },
  { sky: ['#e6dcff', 0.8], ground: ['#d9b08a', 0.25] },
  { sky: ['#d3eafd', 0.8], ground: ['#c98f5e', 0.2] },
  { sky: ['#ffe3cf', 0.8], ground: ['#e6b680', 0.2] },
];
function mood(colors, which, index, indoor = false) {
  const list = indoor ? ROOMS : MOODS;
  const m = list[index % list.length][which];
  return m ? colors.map((c) => mix(c, m[0], m[1])) : colors.slice();
}

module.exports = { parse, hex, mix, lighten, darken, mood, MOODS };
