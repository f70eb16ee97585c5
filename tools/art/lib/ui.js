'use strict';
// Interface sprites: round icon buttons, 9-slice panels, banners, particles, frame sets.
const { lighten, darken } = require('./color');
const { stickerFilter } = require('./icons');

const FONT = "font-family=\"Andika\" font-weight=\"bold\"";

function svg(w, h, body, defs = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs>` +
    `<filter id="drop" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" stdDeviation="3"/>` +
    `<feOffset dy="4" result="b"/><feFlood flood-color="#000" flood-opacity="0.25"/><feComposite in2="b" operator="in"/>` +
    `<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>${stickerFilter('stk', 0.7)}${defs}</defs>${body}</svg>`;
}

// Drawn glyphs for icons that read better as plain white shapes than as emoji.
const GLYPHS = {
  play: '<path d="M-22 -32 L34 0 L-22 32 Z" fill="#fff" stroke="#fff" stroke-width="10" stroke-linejoin="round"/>',
  next: '<path d="M-30 0 H26 M6 -24 L30 0 L6 24" stroke="#fff" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
  back: '<path d="M30 0 H-26 M-6 -24 L-30 0 L-6 24" stroke="#fff" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
  replay: '<path d="M26 -14 A30 30 0 1 0 28 12" stroke="#fff" stroke-width="14" fill="none" stroke-linecap="round"/>' +
    '<path d="M12 -30 L32 -16 L12 -2 Z" fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>',
  pause: '<rect x="-26" y="-30" width="18" height="60" rx="6" fill="#fff"/><rect x="8" y="-30" width="18" height="60" rx="6" fill="#fff"/>',
  close: '<path d="M-24 -24 L24 24 M24 -24 L-24 24" stroke="#fff" stroke-width="16" stroke-linecap="round"/>',
  yes: '<path d="M-28 2 L-8 22 L30 -20" stroke="#fff" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
  plus: '<path d="M-14 0 H14 M0 -14 V14" stroke="#fff" stroke-width="8" stroke-linecap="round"/>',
  minus: '<path d="M-14 0 H14" stroke="#fff" stroke-width="8" stroke-linecap="round"/>',
  more: '<path d="M-28 0 H28 M0 -28 V28" stroke="#fff" stroke-width="16" stroke-linecap="round"/>',
  less: '<path d="M-28 0 H28" stroke="#fff" stroke-width="16" stroke-linecap="round"/>',
  // A magnifying glass with a big plus or minus in its lens, readable at small sizes.
  zoom_in: '<circle cx="-8" cy="-8" r="28" stroke="#fff" stroke-width="12" fill="none"/><path d="M13 13 L34 34" stroke="#fff" stroke-width="16" stroke-linecap="round"/>' +
    '<path d="M-22 -8 H6 M-8 -22 V6" stroke="#fff" stroke-width="10" stroke-linecap="round"/>',
  zoom_out: '<circle cx="-8" cy="-8" r="28" stroke="#fff" stroke-width="12" fill="none"/><path d="M13 13 L34 34" stroke="#fff" stroke-width="16" stroke-linecap="round"/>' +
    '<path d="M-22 -8 H6" stroke="#fff" stroke-width="10" stroke-linecap="round"/>',
  sound_on: '<path d="M-34 -12 H-18 L0 -30 V30 L-18 12 H-34 Z" fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>' +
    '<path d="M12 -14 A20 20 0 0 1 12 14 M20 -28 A38 38 0 0 1 20 28" stroke="#fff" stroke-width="9" fill="none" stroke-linecap="round"/>',
  sound_off: '<path d="M-34 -12 H-18 L0 -30 V30 L-18 12 H-34 Z" fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>' +
    '<path d="M12 -14 L36 14 M36 -14 L12 14" stroke="#fff" stroke-width="10" stroke-linecap="round"/>',
  info: '<circle cx="0" cy="-26" r="9" fill="#fff"/><path d="M-12 -6 H4 V26 M-12 26 H16" stroke="#fff" stroke-width="12" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
};

// A round button: coloured disc, white ring, an emoji or a glyph, an optional badge or slash.
function roundIcon(icons, { color, emoji, glyph, badge, slash }) {
  const S = 160, c = S / 2;
  let inner = '';
  if (emoji) inner += icons.place(emoji, c, c, 92, 0, 'filter="url(#stk)"');
  if (glyph) inner += `<g transform="translate(${c} ${c})">${GLYPHS[glyph]}</g>`;
  if (slash) inner += `<path d="M${c - 44} ${c - 44} L${c + 44} ${c + 44}" stroke="#ffffff" stroke-width="22" stroke-linecap="round"/>` +
    `<path d="M${c - 44} ${c - 44} L${c + 44} ${c + 44}" stroke="#ef476f" stroke-width="12" stroke-linecap="round"/>`;
  if (badge) inner += `<circle cx="${c + 40}" cy="${c + 40}" r="24" fill="#06d6a0" stroke="#fff" stroke-width="5"/>` +
    `<g transform="translate(${c + 40} ${c + 40})">${GLYPHS[badge]}</g>`;
  const body = `<g filter="url(#drop)"><circle cx="${c}" cy="${c}" r="70" fill="#ffffff"/>` +
    `<circle cx="${c}" cy="${c}" r="61" fill="url(#bg)"/><ellipse cx="${c}" cy="${c - 30}" rx="44" ry="20" fill="#fff" opacity="0.25"/></g>${inner}`;
  return svg(S, S, body, `<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${lighten(color, 0.2)}"/>` +
    `<stop offset="1" stop-color="${darken(color, 0.12)}"/></linearGradient>`);
}

// 9-slice pictures: corners of `border` pixels stay, the middle stretches.
function panel({ w, h, radius, fill, stroke, strokeWidth = 8 }) {
  const i = strokeWidth / 2 + 6;
  return svg(w, h, `<rect x="${i}" y="${i}" width="${w - 2 * i}" height="${h - 2 * i}" rx="${radius}" fill="${fill}" ` +
    `stroke="${stroke}" stroke-width="${strokeWidth}"/>`);
}
function button({ w, h, color }) {
  return svg(w, h, `<rect x="6" y="10" width="${w - 12}" height="${h - 16}" rx="${(h - 16) / 2}" fill="${darken(color, 0.25)}"/>` +
    `<rect x="6" y="4" width="${w - 12}" height="${h - 18}" rx="${(h - 18) / 2}" fill="${color}"/>` +
    `<rect x="26" y="12" width="${w - 52}" height="${(h - 18) / 3}" rx="${(h - 18) / 6}" fill="#fff" opacity="0.3"/>`);
}

// A ribbon with a text on it (win and lose titles, level banners).
function ribbon({ w, h, text, color, fontSize, decor = '' }) {
  const m = h * 0.18;
  const body = `<g filter="url(#drop)">` +
    `<polygon points="0,${m + h * 0.2} ${w * 0.12},${m + h * 0.2} ${w * 0.12},${h - m} 0,${h - m} ${w * 0.05},${(m + h * 0.2 + h - m) / 2}" fill="${darken(color, 0.25)}"/>` +
    `<polygon points="${w},${m + h * 0.2} ${w * 0.88},${m + h * 0.2} ${w * 0.88},${h - m} ${w},${h - m} ${w * 0.95},${(m + h * 0.2 + h - m) / 2}" fill="${darken(color, 0.25)}"/>` +
    `<rect x="${w * 0.08}" y="${m}" width="${w * 0.84}" height="${h - 2 * m - h * 0.05}" rx="${h * 0.12}" fill="${color}" stroke="#fff" stroke-width="6"/></g>` +
    `<text x="${w / 2}" y="${h / 2 + fontSize * 0.32}" text-anchor="middle" font-size="${fontSize}" ${FONT} fill="#ffffff" ` +
    `stroke="${darken(color, 0.35)}" stroke-width="${fontSize / 9}" paint-order="stroke">${text}</text>${decor}`;
  return svg(w, h, body);
}

// A text badge (the arcade's end logos).
function badge(icons, { text, color, emoji }) {
  const w = 600, h = 300;
  const body = `<g filter="url(#drop)"><rect x="20" y="40" width="${w - 40}" height="${h - 80}" rx="60" fill="${color}" stroke="#fff" stroke-width="10"/></g>` +
    icons.place(emoji, 90, 70, 120, -15, 'filter="url(#stk)"') + icons.place(emoji, w - 90, h - 70, 110, 12, 'filter="url(#stk)"') +
    `<text x="${w / 2}" y="${h / 2 + 36}" text-anchor="middle" font-size="110" ${FONT} fill="#fff" stroke="${darken(color, 0.35)}" ` +
    `stroke-width="12" paint-order="stroke">${text}</text>`;
  return svg(w, h, body);
}

function star(size, color, points = 5, inner = 0.45) {
  const c = size / 2, r = size * 0.46;
  const pts = [];
  for (let i = 0; i < points * 2; i++) {
    const a = (Math.PI * i) / points - Math.PI / 2, rr = i % 2 ? r * inner : r;
    pts.push(`${(c + rr * Math.cos(a)).toFixed(1)},${(c + rr * Math.sin(a)).toFixed(1)}`);
  }
  return `<polygon points="${pts.join(' ')}" fill="${color}" stroke="#fff" stroke-width="${size / 24}" stroke-linejoin="round"/>`;
}

// A soft paint splat: a blob with drops around it.
function splat(rng, color) {
  const S = 256, c = S / 2;
  let d = '';
  const n = 14;
  for (let i = 0; i <= n; i++) {
    const a = (2 * Math.PI * i) / n, r = (i % 2 ? 70 : 95) * rng.range(0.85, 1.15);
    const x = c + r * Math.cos(a), y = c + r * Math.sin(a);
    d += (i ? ' L' : 'M') + x.toFixed(0) + ' ' + y.toFixed(0);
  }
  let drops = '';
  for (let i = 0; i < 6; i++) {
    const a = rng.range(0, 2 * Math.PI), r = rng.range(100, 118);
    drops += `<circle cx="${(c + r * Math.cos(a)).toFixed(0)}" cy="${(c + r * Math.sin(a)).toFixed(0)}" r="${rng.range(6, 12).toFixed(0)}" fill="${color}"/>`;
  }
  return svg(S, S, `<path d="${d} Z" fill="${color}" stroke="${color}" stroke-width="26" stroke-linejoin="round"/>${drops}` +
    `<ellipse cx="${c - 25}" cy="${c - 30}" rx="30" ry="16" fill="#fff" opacity="0.35"/>`);
}

// The menu's bird, drawn in the game's flat style: a round blue bird flying right. `t` (0-1) is
// the point of one wing beat: the wing from high over the back down under the body and up again,
// the body lifting as the wing comes down.
function menuBird(t) {
  const a = Math.cos(t * 2 * Math.PI), lift = -10 * Math.sin(t * 2 * Math.PI);
  const wing = (angle, fill, dx = 0) => `<g transform="translate(${118 + dx} 128) rotate(${angle.toFixed(1)})">` +
    `<path d="M8 8 Q-18 -74 -92 -70 Q-84 -40 -56 -20 Q-70 -16 -74 0 Q-40 10 8 8 Z" fill="${fill}"/>` +
    '<path d="M-6 -8 Q-40 -46 -78 -58 M-10 0 Q-38 -16 -62 -10" stroke="#ffffff" stroke-width="5" fill="none" opacity="0.45" stroke-linecap="round"/></g>';
  const up = -28 + 44 * (1 - a) / 2;  // -28 (high) to 16 (low)
  return `<g filter="url(#birdedge)" transform="translate(134 ${(128 + lift).toFixed(1)}) scale(0.84) translate(-128 -128)">` +
    wing(up - 18, '#2f6fc0', -14) +
    '<path d="M70 132 Q34 110 14 114 Q30 132 22 150 Q42 150 72 146 Z" fill="#2f6fc0"/>' +
    '<path d="M68 140 Q40 146 24 168 Q50 166 74 152 Z" fill="#3a86d4"/>' +
    '<ellipse cx="124" cy="142" rx="72" ry="56" fill="#4cb4f0"/>' +
    '<ellipse cx="142" cy="162" rx="46" ry="32" fill="#fff1d6"/>' +
    '<circle cx="174" cy="108" r="44" fill="#4cb4f0"/>' +
    '<path d="M160 66 Q166 44 182 50 Q172 56 174 66 Q184 52 196 60 Q182 64 180 72 Z" fill="#2f6fc0"/>' +
    '<path d="M212 100 L244 114 L212 126 Z" fill="#ffb020" stroke="#f08c00" stroke-width="3" stroke-linejoin="round"/>' +
    '<path d="M214 114 L240 114" stroke="#f08c00" stroke-width="3"/>' +
    '<circle cx="188" cy="100" r="15" fill="#ffffff"/><circle cx="192" cy="102" r="9" fill="#2b2340"/><circle cx="195" cy="98" r="3.5" fill="#ffffff"/>' +
    '<circle cx="184" cy="128" r="8" fill="#ff8fab" opacity="0.75"/>' +
    '<path d="M118 194 l-6 14 M134 196 l-4 14" stroke="#f08c00" stroke-width="6" stroke-linecap="round"/>' +
    wing(up, '#3a86d4') + '</g>';
}
const MENU_BIRD_DEFS = stickerFilter('birdedge', 5);

module.exports = { menuBird, MENU_BIRD_DEFS, svg, roundIcon, panel, button, ribbon, badge, star, splat, FONT, GLYPHS };
