'use strict';
// Level pictures: sky and ground gradients, drawn shapes, big scenery and many decoy pictures,
// with the hidden objects' slots kept clear of decoys.
const { mix, lighten, darken, mood } = require('./color');
const { stickerFilter } = require('./icons');
const { zonesOf } = require('./zones');
const { contactShadow, SHADOW_DEFS } = require('./foreground');

const W = 1920, H = 1080;

function grad(id, stops, vertical = true) {
  const dir = vertical ? 'x1="0" y1="0" x2="0" y2="1"' : 'x1="0" y1="0" x2="1" y2="0"';
  return `<linearGradient id="${id}" ${dir}>` +
    stops.map((c, i) => `<stop offset="${(i / Math.max(1, stops.length - 1)).toFixed(2)}" stop-color="${c}"/>`).join('') +
    '</linearGradient>';
}

function hillPath(rng, baseY, amp, step) {
  let d = `M0 ${H} L0 ${baseY.toFixed(0)}`;
  let x = 0;
  while (x < W) {
    const nx = Math.min(W, x + step * rng.range(0.7, 1.3));
    const cy = baseY - amp * rng.range(0.3, 1.0);
    d += ` Q${((x + nx) / 2).toFixed(0)} ${cy.toFixed(0)} ${nx.toFixed(0)} ${(baseY + rng.range(-amp, amp) * 0.2).toFixed(0)}`;
    x = nx;
  }
  return d + ` L${W} ${H} Z`;
}

// Where a sun or moon may stand across the top: between the HUD's left buttons and its timer, or
// between the timer and its right buttons.
const clearOfHud = (rng) => Math.round(rng.pick([rng.range(520, 740), rng.range(1180, 1400)]));

// What a window shows at each time of day.
const WINDOW_SKY = { day: ['#7fd3ff', '#e0f6ff'], night: ['#0b1540', '#3b4f9a'], morning: ['#9fd4f7', '#ffe1c2'],
  sunset: ['#6a5fc4', '#ffb27a'], dusk: ['#2e3a87', '#c47fa8'], cloudy: ['#b4c6d4', '#e6edf2'] };

function cloud(cx, cy, s, opacity = 0.9) {
  return `<g fill="#ffffff" opacity="${opacity}">` +
    `<ellipse cx="${cx}" cy="${cy}" rx="${70 * s}" ry="${34 * s}"/>` +
    `<ellipse cx="${cx - 48 * s}" cy="${cy + 8 * s}" rx="${46 * s}" ry="${26 * s}"/>` +
    `<ellipse cx="${cx + 52 * s}" cy="${cy + 6 * s}" rx="${50 * s}" ry="${28 * s}"/>` +
    `<ellipse cx="${cx + 6 * s}" cy="${cy - 22 * s}" rx="${44 * s}" ry="${32 * s}"/></g>`;
}

const features = {
  sun(ctx) {
    if (ctx.hidden.has('sun')) return '';
    const x = clearOfHud(ctx.rng), y = 130;
    return `<radialGradient id="sunglow"><stop offset="0" stop-color="#fff6b0" stop-opacity="0.9"/>` +
      `<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>` +
      `<circle cx="${x}" cy="${y}" r="210" fill="url(#sunglow)"/><circle cx="${x}" cy="${y}" r="78" fill="#ffd84a"/>`;
  },
  // A big low sun going down behind the hills, with a warm glow.
  sunset(ctx) {
    if (ctx.indoor) return '';  // a room shows it in its window
    if (ctx.hidden.has('sun')) return '';
    const x = ctx.rng.range(500, 1420), y = ctx.horizonY - 100;
    return `<radialGradient id="setglow"><stop offset="0" stop-color="#ffe08a" stop-opacity="0.95"/>` +
      `<stop offset="1" stop-color="#ff9b6a" stop-opacity="0"/></radialGradient>` +
      `<ellipse cx="${x}" cy="${y}" rx="520" ry="260" fill="url(#setglow)"/><circle cx="${x}" cy="${y}" r="110" fill="#ffb347"/>` +
      `<circle cx="${x}" cy="${y}" r="88" fill="#ffd166"/>`;
  },
  // A pale morning sun just up over the horizon, in a wide soft glow.
  sunrise(ctx) {
    if (ctx.indoor) return '';  // a room shows it in its window
    if (ctx.hidden.has('sun')) return '';
    const x = ctx.rng.pick([ctx.rng.range(480, 760), ctx.rng.range(1160, 1440)]), y = ctx.horizonY - 120;
    return `<radialGradient id="riseglow"><stop offset="0" stop-color="#fff4c8" stop-opacity="0.95"/>` +
      `<stop offset="1" stop-color="#ffd2a8" stop-opacity="0"/></radialGradient>` +
      `<ellipse cx="${x}" cy="${y + 40}" rx="460" ry="230" fill="url(#riseglow)"/><circle cx="${x}" cy="${y}" r="84" fill="#ffe9a0"/>` +
      `<circle cx="${x}" cy="${y}" r="70" fill="#fff2c2"/>`;
  },
  // Stars and a moon in a night sky (the moon is left out when it is a hidden object).
  nightsky(ctx) {
    if (ctx.indoor) return '';  // a room shows it in its window
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 160; i++) {
      s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, ctx.horizonY - 20).toFixed(0)}" r="${ctx.rng.range(1.5, 4.5).toFixed(1)}" opacity="${ctx.rng.range(0.5, 1).toFixed(2)}"/>`;
    }
    for (let i = 0; i < 9; i++) {
      const x = ctx.rng.range(60, W - 60), y = ctx.rng.range(40, ctx.horizonY - 60), k = ctx.rng.range(10, 18);
      s += `<path d="M${x} ${y - k} L${x + k * 0.3} ${y - k * 0.3} L${x + k} ${y} L${x + k * 0.3} ${y + k * 0.3} L${x} ${y + k} L${x - k * 0.3} ${y + k * 0.3} L${x - k} ${y} L${x - k * 0.3} ${y - k * 0.3} Z" fill="#fff6c0"/>`;
    }
    s += '</g>';
    if (!ctx.hidden.has('moon')) {
      const x = clearOfHud(ctx.rng), y = 120;
      s += `<circle cx="${x}" cy="${y}" r="120" fill="#fff6c0" opacity="0.15"/><circle cx="${x}" cy="${y}" r="62" fill="#fff3b0"/>` +
        `<circle cx="${x + 26}" cy="${y - 14}" r="54" fill="${ctx.sky[0]}"/>`;
    }
    return s;
  },
  // A frozen lake on the snow.
  lake(ctx) {
    const cx = ctx.rng.range(700, 1220), cy = ctx.horizonY + (H - ctx.horizonY) * 0.42;
    return `<ellipse cx="${cx}" cy="${cy}" rx="560" ry="130" fill="#bfe3ff"/><ellipse cx="${cx}" cy="${cy}" rx="560" ry="130" fill="none" stroke="#ffffff" stroke-width="14"/>` +
      `<path d="M${cx - 380} ${cy - 40} l160 -30 M${cx - 120} ${cy + 30} l220 -40 M${cx + 180} ${cy - 20} l160 -26" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>`;
  },
  // Rocks on the sand with little pools of sea water between them.
  rockpools(ctx) {
    let s = '';
    for (const { cx, cy, rx } of ctx.spots.rockpools.pools) {
      s += `<ellipse cx="${cx}" cy="${cy + 10}" rx="${rx + 30}" ry="${rx * 0.36}" fill="#8c8f9c"/>` +
        `<ellipse cx="${cx}" cy="${cy}" rx="${rx}" ry="${rx * 0.3}" fill="#4fb6e8"/><ellipse cx="${cx - rx * 0.3}" cy="${cy - rx * 0.08}" rx="${rx * 0.4}" ry="${rx * 0.08}" fill="#bfefff" opacity="0.8"/>` +
        `<ellipse cx="${cx + rx + 10}" cy="${cy - 20}" rx="60" ry="40" fill="#a3a6b3"/><ellipse cx="${cx - rx - 16}" cy="${cy - 6}" rx="48" ry="32" fill="#a3a6b3"/>`;
    }
    return s;
  },
  // A little hen house on legs with a ramp.
  henhouse(ctx) {
    const { x, y } = ctx.spots.henhouse;
    return `<g><rect x="${x - 120}" y="${y - 40}" width="14" height="60" fill="#8a5a33"/><rect x="${x + 106}" y="${y - 40}" width="14" height="60" fill="#8a5a33"/>` +
      `<rect x="${x - 130}" y="${y - 200}" width="260" height="170" rx="10" fill="#e9b872"/>` +
      `<polygon points="${x - 155},${y - 195} ${x},${y - 290} ${x + 155},${y - 195}" fill="#c0563b"/>` +
      `<path d="M${x - 130} ${y - 150} L${x + 130} ${y - 150} M${x - 130} ${y - 100} L${x + 130} ${y - 100}" stroke="#c9964f" stroke-width="5"/>` +
      `<path d="M${x - 40} ${y - 30} a40 50 0 0 1 80 0 Z" fill="#5a3a22"/>` +
      `<polygon points="${x - 30},${y - 30} ${x + 30},${y - 30} ${x + 90},${y + 40} ${x + 40},${y + 40}" fill="#b07a4a"/>` +
      `<circle cx="${x - 70}" cy="${y - 175}" r="8" fill="#ffd84a"/><circle cx="${x + 70}" cy="${y - 175}" r="8" fill="#ffd84a"/></g>`;
  },
  // A wide duck pond with reeds.
  bigpond(ctx) {
    const { x: cx, y: cy } = ctx.spots.bigpond;
    let s = `<ellipse cx="${cx}" cy="${cy}" rx="560" ry="140" fill="#5cc3f0"/><ellipse cx="${cx - 60}" cy="${cy - 24}" rx="380" ry="70" fill="#8fdcff" opacity="0.7"/>` +
      `<ellipse cx="${cx}" cy="${cy}" rx="560" ry="140" fill="none" stroke="#3d9e4a" stroke-width="12" opacity="0.5"/>`;
    for (const dx of [-540, -500, 500, 530]) s += `<path d="M${cx + dx} ${cy + 20} q6 -70 -4 -130" stroke="#3d8a3a" stroke-width="8" fill="none"/><ellipse cx="${cx + dx - 3}" cy="${cy - 100}" rx="9" ry="24" fill="#8a5a33"/>`;
    return s;
  },
  clouds(ctx) {
    let s = '';
    const n = ctx.rng.int(3, 5);
    for (let i = 0; i < n; i++) {
      // Below the HUD strip's buttons.
      s += cloud(Math.round(ctx.rng.range(100, W - 100)), Math.round(ctx.rng.range(175, Math.max(180, ctx.horizonY * 0.55))),
        ctx.rng.range(0.7, 1.3), ctx.rng.range(0.6, 0.95));
    }
    return s;
  },
  hills(ctx) {
    const g = ctx.ground;
    return `<path d="${hillPath(ctx.rng, ctx.horizonY - 40, 120, 420)}" fill="${mix(g[0], ctx.sky[1], 0.45)}"/>` +
      `<path d="${hillPath(ctx.rng, ctx.horizonY, 70, 340)}" fill="${mix(g[0], g[1], 0.2)}"/>`;
  },
  pond(ctx) {
    const { x: cx, y: cy } = ctx.spots.pond;
    return `<ellipse cx="${cx}" cy="${cy}" rx="330" ry="95" fill="#5cc3f0"/>` +
      `<ellipse cx="${cx - 40}" cy="${cy - 18}" rx="220" ry="50" fill="#8fdcff" opacity="0.7"/>` +
      `<ellipse cx="${cx}" cy="${cy}" rx="330" ry="95" fill="none" stroke="#3d9e4a" stroke-width="10" opacity="0.5"/>`;
  },
  // A winding path that narrows into the distance: thin where it meets the horizon, wide at the
  // bottom, its bends growing as it comes closer.
  path(ctx) {
    const y0 = ctx.horizonY + 4, side = ctx.rng.pick([-1, 1]), n = 28;
    const left = [], right = [];
    for (let i = 0; i <= n; i++) {
      const t = i / n, y = y0 + (H - y0) * t;
      const cx = W * 0.5 + side * (40 + 230 * t * Math.sin(Math.PI * 1.25 * t));
      const half = 10 + 330 * Math.pow(t, 1.4);
      left.push(`${(cx - half).toFixed(0)} ${y.toFixed(0)}`);
      right.push(`${(cx + half).toFixed(0)} ${y.toFixed(0)}`);
    }
    ctx.pathEdges = { left: left.slice(), right: right.slice() };
    return `<path d="M${left.join(' L')} L${right.reverse().join(' L')} Z" fill="#f2dca2" opacity="0.9" stroke="#e6c98a" stroke-width="6" stroke-linejoin="round"/>`;
  },
  // Little flowers lining both edges of the path, bigger as they come closer.
  flowerbeds(ctx) {
    if (!ctx.pathEdges) return '';
    const cols = ['#ff6b9d', '#ffd43b', '#ffffff', '#b388eb', '#ff9f1c'];
    let s = '';
    for (const [edge, out] of [[ctx.pathEdges.left, -1], [ctx.pathEdges.right, 1]]) {
      edge.forEach((pt, i) => {
        if (i < 2) return;
        const [x, y] = pt.split(' ').map(Number), t = i / (edge.length - 1), r = 4 + 12 * t;
        for (const d of [1.6, 3.4]) {
          const fx = x + out * r * d + ctx.rng.range(-r, r) * 0.4, fy = y + ctx.rng.range(-r, r) * 0.5;
          s += `<g transform="translate(${fx.toFixed(0)} ${fy.toFixed(0)})">` +
            [0, 72, 144, 216, 288].map((a) => `<circle cx="${(r * 0.6 * Math.cos((a * Math.PI) / 180)).toFixed(1)}" cy="${(r * 0.6 * Math.sin((a * Math.PI) / 180)).toFixed(1)}" r="${(r * 0.5).toFixed(1)}" fill="${cols[(i + (out > 0 ? 2 : 0)) % cols.length]}"/>`).join('') +
            `<circle r="${(r * 0.35).toFixed(1)}" fill="#ffb703"/></g>`;
        }
      });
    }
    return s;
  },
  // A red and white picnic blanket on the lawn.
  picnic(ctx) {
    const cx = ctx.rng.range(760, 1160), cy = ctx.horizonY + (H - ctx.horizonY) * 0.5, w = 560, d = 170;
    return `<pattern id="chk" width="56" height="56" patternUnits="userSpaceOnUse" patternTransform="rotate(-8)"><rect width="56" height="56" fill="#ffffff"/>` +
      `<rect width="28" height="28" fill="#ff6b6b"/><rect x="28" y="28" width="28" height="28" fill="#ff6b6b"/></pattern>` +
      `<ellipse cx="${cx + 10}" cy="${cy + 16}" rx="${w * 0.52}" ry="${d * 0.5}" fill="#000000" opacity="0.08"/>` +
      `<path d="M${cx - w * 0.42} ${cy - d / 2} L${cx + w * 0.42} ${cy - d / 2} L${cx + w / 2} ${cy + d / 2} L${cx - w / 2} ${cy + d / 2} Z" fill="url(#chk)" stroke="#e84a5f" stroke-width="6" stroke-linejoin="round"/>`;
  },
  // Leaves falling all over the picture.
  leaves(ctx) {
    const cols = ['#e76f51', '#f4a261', '#e9c46a', '#d62828'];
    let s = '';
    for (let i = 0; i < 46; i++) {
      const x = ctx.rng.range(0, W), y = ctx.rng.range(0, H), k = ctx.rng.range(10, 20), a = ctx.rng.range(0, 360);
      s += `<g transform="translate(${x.toFixed(0)} ${y.toFixed(0)}) rotate(${a.toFixed(0)})" opacity="0.85"><path d="M0 ${-k} Q${k * 0.8} 0 0 ${k} Q${-k * 0.8} 0 0 ${-k} Z" fill="${ctx.rng.pick(cols)}"/>` +
        `<path d="M0 ${-k * 0.8} L0 ${k * 1.2}" stroke="#8a4a2b" stroke-width="2"/></g>`;
    }
    return s;
  },
  // Musical notes floating over the wall.
  notes(ctx) {
    const cols = ['#ff6b9d', '#4895ef', '#8ac926', '#b388eb', '#ff9f1c'];
    let s = '';
    for (let i = 0; i < 14; i++) {
      // Below the HUD strip, clear of its corner buttons.
      const x = ctx.rng.range(80, W - 80), y = ctx.rng.range(215, Math.max(220, ctx.horizonY - 120)), k = ctx.rng.range(1.5, 2.4), c = ctx.rng.pick(cols);
      const two = ctx.rng.next() < 0.4;
      s += `<g transform="translate(${x.toFixed(0)} ${y.toFixed(0)}) scale(${k.toFixed(2)}) rotate(${ctx.rng.range(-15, 15).toFixed(0)})" fill="${c}" opacity="0.7">` +
        (two ? '<ellipse cx="-14" cy="22" rx="11" ry="8" transform="rotate(-20 -14 22)"/><ellipse cx="22" cy="16" rx="11" ry="8" transform="rotate(-20 22 16)"/>' +
          '<rect x="-5" y="-26" width="5" height="48"/><rect x="31" y="-32" width="5" height="48"/><path d="M-5 -26 L36 -32 L36 -22 L-5 -16 Z"/>'
          : '<ellipse cx="0" cy="22" rx="11" ry="8" transform="rotate(-20 0 22)"/><rect x="8" y="-28" width="5" height="50"/><path d="M13 -28 q16 8 12 28 q-2 -12 -12 -14 Z"/>') +
        '</g>';
    }
    return s;
  },
  // Little shells strewn over the sand.
  shells(ctx) {
    const cols = ['#ffd6e0', '#fff1d6', '#ffc4a8', '#f7e1ff'];
    let s = '';
    for (let i = 0; i < 30; i++) {
      const x = ctx.rng.range(30, W - 30), y = ctx.rng.range(ctx.horizonY + 230, H - 20), k = ctx.rng.range(14, 26), c = ctx.rng.pick(cols);
      s += `<g transform="translate(${x.toFixed(0)} ${y.toFixed(0)}) rotate(${ctx.rng.range(-40, 40).toFixed(0)})">` +
        `<path d="M0 ${k * 0.5} L${-k} ${-k * 0.3} Q0 ${-k * 1.2} ${k} ${-k * 0.3} Z" fill="${c}" stroke="#d9a07a" stroke-width="2.5" stroke-linejoin="round"/>` +
        `<path d="M0 ${k * 0.5} L${-k * 0.5} ${-k * 0.6} M0 ${k * 0.5} L0 ${-k * 0.75} M0 ${k * 0.5} L${k * 0.5} ${-k * 0.6}" stroke="#d9a07a" stroke-width="2"/></g>`;
    }
    return s;
  },
  // Rows of dark soil with green sprouts and carrot tops.
  veggies(ctx) {
    let s = '';
    for (let i = 0; i < 4; i++) {
      const y = ctx.horizonY + 190 + i * 105, h = 34 + i * 8;
      s += `<rect x="-20" y="${y}" width="${W + 40}" height="${h}" rx="${h / 2}" fill="#8d5a3b" opacity="0.75"/>`;
      for (let x = 40 + (i % 2) * 40; x < W; x += 90 + i * 10) {
        const k = 0.8 + i * 0.25;
        s += ctx.rng.next() < 0.5
          ? `<g transform="translate(${x} ${y + 4}) scale(${k.toFixed(2)})"><path d="M0 0 Q-14 -20 -6 -30 Q0 -14 0 0 Z M0 0 Q14 -20 6 -30 Q0 -14 0 0 Z" fill="#57a639"/></g>`
          : `<g transform="translate(${x} ${y + 6}) scale(${k.toFixed(2)})"><path d="M-4 0 L0 -26 L4 0 Z M-10 -2 L-4 -22 L0 -2 Z M10 -2 L4 -22 L0 -2 Z" fill="#3f8f3a"/><ellipse cx="0" cy="2" rx="7" ry="4" fill="#ff8c1a"/></g>`;
      }
    }
    return s;
  },
  // Heavy snowfall: big flakes and snow crystals.
  bigsnow(ctx) {
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 90; i++) s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, H).toFixed(0)}" r="${ctx.rng.range(6, 12).toFixed(1)}" opacity="${ctx.rng.range(0.6, 0.95).toFixed(2)}"/>`;
    s += '</g><g stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.9">';
    for (let i = 0; i < 14; i++) {
      const x = ctx.rng.range(40, W - 40), y = ctx.rng.range(40, ctx.horizonY + 200), k = ctx.rng.range(14, 24);
      s += `<path transform="translate(${x.toFixed(0)} ${y.toFixed(0)})" d="M0 ${-k} V${k} M${-k * 0.87} ${-k / 2} L${k * 0.87} ${k / 2} M${-k * 0.87} ${k / 2} L${k * 0.87} ${-k / 2}"/>`;
    }
    return s + '</g>';
  },
  // A big snowy hill with the tracks of sleds running down it.
  sledhill(ctx) {
    const left = ctx.rng.next() < 0.5, f = (x) => (left ? x : W - x), y0 = ctx.horizonY;
    let s = `<path d="M${f(-20)} ${y0 - 170} Q${f(420)} ${y0 - 200} ${f(900)} ${y0 + 40} T${f(1500)} ${H} L${f(-20)} ${H} Z" fill="#f7faff" stroke="#c9d8ee" stroke-width="10"/>` +
      `<path d="M${f(-20)} ${y0 - 150} Q${f(400)} ${y0 - 178} ${f(860)} ${y0 + 50}" fill="none" stroke="#dbe8f7" stroke-width="18" stroke-linecap="round"/>`;
    for (const dx of [0, 150]) {
      s += `<path d="M${f(150 + dx)} ${y0 - 160} Q${f(560 + dx)} ${y0 + 20} ${f(520 + dx)} ${H}" fill="none" stroke="#b9cde8" stroke-width="7" stroke-linecap="round"/>` +
        `<path d="M${f(185 + dx)} ${y0 - 160} Q${f(600 + dx)} ${y0 + 20} ${f(580 + dx)} ${H}" fill="none" stroke="#b9cde8" stroke-width="7" stroke-linecap="round"/>`;
    }
    return s;
  },
  // More and brighter stars, with shooting stars.
  starfield(ctx) {
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 260; i++) s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, ctx.horizonY).toFixed(0)}" r="${ctx.rng.range(1.5, 5).toFixed(1)}" opacity="${ctx.rng.range(0.5, 1).toFixed(2)}"/>`;
    s += '</g>';
    for (let i = 0; i < 4; i++) {
      const x = ctx.rng.range(200, W - 200), y = ctx.rng.range(80, ctx.horizonY - 200);
      s += `<path d="M${x} ${y} l-220 110" stroke="#fff6c0" stroke-width="6" stroke-linecap="round" opacity="0.6"/><circle cx="${x}" cy="${y}" r="10" fill="#fff6c0"/>`;
    }
    return s;
  },
  // Boot prints across the moon's ground.
  footprints(ctx) {
    let s = '<g fill="#5b6378" opacity="0.55">';
    const y0 = ctx.horizonY + 70;
    for (let i = 0; i < 16; i++) {
      const t = i / 15, x = 80 + t * (W - 160), y = y0 + t * (H - y0 - 70) * 0.8 + (i % 2 ? 16 : -16), k = 0.7 + t * 0.8;
      s += `<g transform="translate(${x.toFixed(0)} ${y.toFixed(0)}) rotate(70) scale(${k.toFixed(2)})"><rect x="-9" y="-20" width="18" height="28" rx="8"/><rect x="-8" y="11" width="16" height="12" rx="6"/></g>`;
    }
    return s + '</g>';
  },
  // A big ringed planet filling a corner of the sky.
  bigplanet(ctx) {
    const { x, y, r } = ctx.spots.bigplanet;
    return `<ellipse cx="${x}" cy="${y}" rx="${r * 1.9}" ry="${r * 0.42}" fill="none" stroke="#ffe8a3" stroke-width="22" opacity="0.9" transform="rotate(-16 ${x} ${y})"/>` +
      `<circle cx="${x}" cy="${y}" r="${r}" fill="#f4a261"/><path d="M${x - r} ${y - r * 0.2} Q${x} ${y - r * 0.05} ${x + r} ${y - r * 0.3}" stroke="#e76f51" stroke-width="${r * 0.16}" fill="none" opacity="0.7"/>` +
      `<path d="M${x - r * 0.95} ${y + r * 0.3} Q${x} ${y + r * 0.42} ${x + r * 0.95} ${y + r * 0.2}" stroke="#ffd6a5" stroke-width="${r * 0.12}" fill="none" opacity="0.7"/>` +
      `<circle cx="${x - r * 0.35}" cy="${y - r * 0.4}" r="${r * 0.22}" fill="#ffffff" opacity="0.2"/>` +
      `<path d="M${x - r * 1.78} ${y + r * 0.1} A${r * 1.9} ${r * 0.42} 0 0 0 ${x + r * 1.78} ${y - r * 0.1}" fill="none" stroke="#ffe8a3" stroke-width="22" opacity="0.9" transform="rotate(-16 ${x} ${y})"/>`;
  },
  // Rain falling through the trees.
  rain(ctx) {
    let s = '<g stroke="#dff3ff" stroke-width="4" stroke-linecap="round" opacity="0.55">';
    for (let i = 0; i < 120; i++) {
      const x = ctx.rng.range(0, W), y = ctx.rng.range(0, H);
      s += `<path d="M${x.toFixed(0)} ${y.toFixed(0)} l-10 34"/>`;
    }
    return s + '</g>';
  },
  // Big soft flakes falling out of a grey sky.
  snowfall(ctx) {
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 90; i++) {
      s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, H).toFixed(0)}" r="${ctx.rng.range(6, 13).toFixed(1)}" opacity="${ctx.rng.range(0.55, 0.95).toFixed(2)}"/>`;
    }
    return s + '</g>';
  },
  // A low sky full of big grey-white clouds, below the HUD strip.
  overcast(ctx) {
    if (ctx.indoor) return '';  // a room shows the grey day in its window
    let s = '';
    for (let i = 0; i < 7; i++) {
      const x = 140 + i * 275 + ctx.rng.range(-60, 60), y = ctx.rng.range(190, Math.max(200, ctx.horizonY - 120));
      s += cloud(Math.round(x), Math.round(y), ctx.rng.range(1.1, 1.6), ctx.rng.range(0.75, 0.95));
    }
    return s.replace(/#ffffff/g, '#f1f4f8');
  },
  // Blossom petals drifting over a spring day, and a few daisies in the grass.
  blossoms(ctx) {
    let s = '';
    for (let i = 0; i < 60; i++) {
      const x = ctx.rng.range(0, W), y = ctx.rng.range(140, H), k = ctx.rng.range(7, 12), a = ctx.rng.range(0, 360);
      s += `<ellipse cx="${x.toFixed(0)}" cy="${y.toFixed(0)}" rx="${k.toFixed(1)}" ry="${(k * 0.6).toFixed(1)}" transform="rotate(${a.toFixed(0)} ${x.toFixed(0)} ${y.toFixed(0)})" fill="${ctx.rng.pick(['#ffc8dd', '#ffafcc', '#ffffff'])}" opacity="0.85"/>`;
    }
    for (let i = 0; i < 26; i++) {
      const x = ctx.rng.range(0, W), y = ctx.rng.range(ctx.horizonY + 40, H);
      s += `<g transform="translate(${x.toFixed(0)} ${y.toFixed(0)})" opacity="0.9">` +
        [0, 72, 144, 216, 288].map((a) => `<ellipse cx="0" cy="-8" rx="4" ry="8" fill="#ffffff" transform="rotate(${a})"/>`).join('') +
        '<circle r="4" fill="#ffd84a"/></g>';
    }
    return s;
  },
  // Dusk: the first stars above a sky still glowing low, a thin moon between the HUD's buttons.
  dusk(ctx) {
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 60; i++) {
      s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, ctx.horizonY * 0.5).toFixed(0)}" r="${ctx.rng.range(1.5, 3.5).toFixed(1)}" opacity="${ctx.rng.range(0.4, 0.9).toFixed(2)}"/>`;
    }
    s += '</g>';
    if (!ctx.hidden.has('moon')) {
      const x = clearOfHud(ctx.rng), y = 200;
      s += `<circle cx="${x}" cy="${y}" r="48" fill="#fff3b0"/><circle cx="${x + 22}" cy="${y - 12}" r="42" fill="${ctx.sky[0]}"/>`;
    }
    return s;
  },
  sea(ctx) {
    const y0 = ctx.horizonY, y1 = y0 + 150;
    return grad('seaband', ['#2fa7e6', '#6fd3f5']) +
      `<rect x="0" y="${y0}" width="${W}" height="${y1 - y0}" fill="url(#seaband)"/>` +
      `<path d="M0 ${y1} Q240 ${y1 - 24} 480 ${y1} T960 ${y1} T1440 ${y1} T1920 ${y1} L1920 ${y1 + 30} L0 ${y1 + 30} Z" fill="#ffffff" opacity="0.8"/>`;
  },
  waves(ctx) {
    let s = '';
    for (let i = 0; i < 6; i++) {
      const y = ctx.horizonY + 25 + i * 20, x = ctx.rng.range(0, W - 200);
      s += `<path d="M${x} ${y} q30 -12 60 0 t60 0" stroke="#ffffff" stroke-width="5" fill="none" opacity="0.6" stroke-linecap="round"/>`;
    }
    return s;
  },
  barn(ctx) {
    const { x, y, k } = ctx.spots.barn || ctx.spots.bigbarn;
    return `<g transform="translate(${x} ${y}) scale(${k}) translate(${-x} ${-y})"><rect x="${x - 150}" y="${y - 200}" width="300" height="200" fill="#d9453b"/>` +
      `<polygon points="${x - 175},${y - 195} ${x},${y - 320} ${x + 175},${y - 195}" fill="#a8322b"/>` +
      `<rect x="${x - 55}" y="${y - 120}" width="110" height="120" fill="#fff1d6"/>` +
      `<path d="M${x - 55} ${y - 120} L${x + 55} ${y} M${x + 55} ${y - 120} L${x - 55} ${y}" stroke="#d9453b" stroke-width="10"/>` +
      `<rect x="${x - 30}" y="${y - 185}" width="60" height="45" fill="#fff1d6"/></g>`;
  },
  // A barn a third bigger than the usual one.
  bigbarn(ctx) { return features.barn(ctx); },
  fence(ctx) {
    const y = ctx.horizonY + 60;
    let s = `<g fill="#fff4e0" stroke="#c9a77a" stroke-width="3">`;
    s += `<rect x="0" y="${y + 20}" width="${W}" height="14"/><rect x="0" y="${y + 60}" width="${W}" height="14"/>`;
    for (let x = 20; x < W; x += 90) s += `<path d="M${x} ${y + 100} L${x} ${y + 8} L${x + 16} ${y - 8} L${x + 32} ${y + 8} L${x + 32} ${y + 100} Z"/>`;
    return s + '</g>';
  },
  fields(ctx) {
    let s = '';
    const g = ctx.ground;
    for (let i = 0; i < 5; i++) {
      const y = ctx.horizonY + 140 + i * 90;
      s += `<path d="M0 ${y} Q480 ${y - 30} 960 ${y} T1920 ${y} L1920 ${y + 40} Q1440 ${y + 10} 960 ${y + 40} T0 ${y + 40} Z" ` +
        `fill="${i % 2 ? darken(g[1], 0.12) : lighten(g[0], 0.15)}" opacity="0.55"/>`;
    }
    return s;
  },
  snow(ctx) {
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 140; i++) {
      s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, H).toFixed(0)}" r="${ctx.rng.range(2, 7).toFixed(1)}" opacity="${ctx.rng.range(0.4, 0.9).toFixed(2)}"/>`;
    }
    return s + '</g>';
  },
  buildings(ctx) {
    let s = '';
    let x = -20;
    while (x < W) {
      const w = ctx.rng.range(120, 220), h = ctx.rng.range(160, Math.min(360, ctx.horizonY - 150)), y = ctx.horizonY - h;
      const c = ctx.rng.pick(['#f7b267', '#f79d84', '#8ecae6', '#b8e0d2', '#cdb4db', '#ffd6a5']);
      s += `<rect x="${x}" y="${y}" width="${w}" height="${h + 4}" fill="${mix(c, ctx.sky[1], 0.25)}" rx="6"/>`;
      for (let wy = y + 24; wy < ctx.horizonY - 40; wy += 54) {
        for (let wx = x + 18; wx < x + w - 36; wx += 46) s += `<rect x="${wx}" y="${wy}" width="26" height="32" rx="4" fill="#ffffff" opacity="0.65"/>`;
      }
      x += w + ctx.rng.range(6, 30);
    }
    return s;
  },
  road(ctx) {
    const y = ctx.horizonY + (H - ctx.horizonY) * 0.5;
    let s = `<rect x="0" y="${y - 70}" width="${W}" height="140" fill="#5d6470"/>`;
    for (let x = 20; x < W; x += 160) s += `<rect x="${x}" y="${y - 7}" width="90" height="14" rx="7" fill="#fff3b0"/>`;
    return s + `<rect x="0" y="${y - 82}" width="${W}" height="14" fill="#d7dde3"/><rect x="0" y="${y + 70}" width="${W}" height="14" fill="#d7dde3"/>`;
  },
  rainbow(ctx) {
    if (ctx.hidden.has('rainbow')) return '';
    const cx = ctx.rng.range(500, 1400), cy = ctx.horizonY + 20;
    const cols = ['#ff595e', '#ffca3a', '#8ac926', '#1982c4', '#6a4c93'];
    return cols.map((c, i) => `<path d="M${cx - 520 + i * 28} ${cy} A${520 - i * 28} ${520 - i * 28} 0 0 1 ${cx + 520 - i * 28} ${cy}" ` +
      `stroke="${c}" stroke-width="28" fill="none" opacity="0.45"/>`).join('');
  },
  castle() { return ''; },
  vines(ctx) {
    let s = '';
    for (let i = 0; i < 9; i++) {
      const x = ctx.rng.range(0, W), len = ctx.rng.range(120, 320);
      s += `<path d="M${x} 0 q-30 ${len / 3} 0 ${len / 1.5} t0 ${len / 3}" stroke="#3f8f3a" stroke-width="10" fill="none" stroke-linecap="round"/>`;
      for (let k = 1; k < 4; k++) s += `<ellipse cx="${x + (k % 2 ? 18 : -18)}" cy="${(len * k) / 4}" rx="22" ry="11" fill="#5fbf4a" transform="rotate(${k % 2 ? 30 : -30} ${x} ${(len * k) / 4})"/>`;
    }
    return s;
  },
  // Indoor rooms.
  window(ctx) {
    const x = ctx.rng.range(500, 1000), y = 60, w = 340, h = 220;
    const night = ctx.time === 'night';
    return grad('winsky', WINDOW_SKY[ctx.time] || WINDOW_SKY.day) +
      `<rect x="${x - 16}" y="${y - 16}" width="${w + 32}" height="${h + 32}" rx="18" fill="#ffffff"/>` +
      `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="url(#winsky)"/>` +
      (night ? `<circle cx="${x + 250}" cy="${y + 70}" r="36" fill="#fff3b0"/><circle cx="${x + 266}" cy="${y + 60}" r="32" fill="#0b1540"/>` +
        [[60, 50], [130, 140], [200, 40], [90, 170], [300, 160]].map(([dx, dy]) => `<circle cx="${x + dx}" cy="${y + dy}" r="4" fill="#ffffff"/>`).join('')
        : cloud(x + 120, y + 90, 0.6)) +
      `<path d="M${x + w / 2} ${y} L${x + w / 2} ${y + h} M${x} ${y + h / 2} L${x + w} ${y + h / 2}" stroke="#ffffff" stroke-width="14"/>` +
      `<path d="M${x - 40} ${y - 30} Q${x + 20} ${y + 150} ${x - 30} ${y + h + 40} L${x - 70} ${y + h + 40} L${x - 70} ${y - 30} Z" fill="#ff8fab"/>` +
      `<path d="M${x + w + 40} ${y - 30} Q${x + w - 20} ${y + 150} ${x + w + 30} ${y + h + 40} L${x + w + 70} ${y + h + 40} L${x + w + 70} ${y - 30} Z" fill="#ff8fab"/>`;
  },
  // Long boards across the wall, where the room's things stand.
  shelves(ctx) {
    let s = '';
    for (const y of ctx.zones.shelves.lines) {
      s += `<rect x="40" y="${y}" width="${W - 80}" height="24" rx="8" fill="#b07a4a"/><rect x="40" y="${y + 18}" width="${W - 80}" height="8" fill="#8a5a33" opacity="0.6"/>`;
      for (let x = 120; x < W - 80; x += 420) s += `<path d="M${x} ${y + 24} l0 40 l30 -40 Z" fill="#8a5a33"/>`;
    }
    return s;
  },
  counter(ctx) {
    const y = ctx.horizonY - 40;
    let s = `<rect x="0" y="${y}" width="${W}" height="36" fill="#f4f1ea"/><rect x="0" y="${y + 36}" width="${W}" height="${ctx.horizonY + 120 - y}" fill="#7cc6b4"/>`;
    for (let x = 20; x < W; x += 240) {
      s += `<rect x="${x}" y="${y + 56}" width="210" height="${ctx.horizonY + 80 - y - 56}" rx="14" fill="#9ad8c8"/>` +
        `<circle cx="${x + 190}" cy="${y + 90}" r="9" fill="#ffffff"/>`;
    }
    return s;
  },
  tiles(ctx) {
    let s = '<g opacity="0.35" fill="none" stroke="#ffffff" stroke-width="4">';
    for (let y = 440; y < ctx.horizonY - 40; y += 60) s += `<path d="M0 ${y} L${W} ${y}"/>`;
    for (let x = 0; x < W; x += 60) s += `<path d="M${x} 440 L${x} ${ctx.horizonY - 40}"/>`;
    return s + '</g>';
  },
  rug(ctx) {
    const cx = ctx.rng.range(700, 1200), cy = ctx.horizonY + (H - ctx.horizonY) * 0.55;
    return `<ellipse cx="${cx}" cy="${cy}" rx="520" ry="130" fill="#ff9f80"/><ellipse cx="${cx}" cy="${cy}" rx="430" ry="100" fill="#ffd28a"/>` +
      `<ellipse cx="${cx}" cy="${cy}" rx="330" ry="72" fill="#9ad0f5"/>`;
  },
  stripes(ctx) {
    let s = '<g opacity="0.25">';
    for (let x = 0; x < W; x += 90) s += `<rect x="${x}" y="0" width="45" height="${ctx.horizonY}" fill="#ffffff"/>`;
    return s + '</g>';
  },
  dots(ctx) {
    let s = '<g fill="#ffffff" opacity="0.35">';
    for (let y = 40; y < ctx.horizonY; y += 80) for (let x = (y / 80) % 2 ? 40 : 0; x < W; x += 80) s += `<circle cx="${x}" cy="${y}" r="12"/>`;
    return s + '</g>';
  },
  // Two garlands of flags hung between the HUD's corner buttons and its timer, clear of them.
  bunting() {
    const cols = ['#ff595e', '#ffca3a', '#8ac926', '#1982c4', '#6a4c93'];
    const top = 36, sag = 70;
    let s = '';
    for (const [x0, x1] of [[440, 850], [1070, 1480]]) {
      s += `<path d="M${x0} ${top} Q${(x0 + x1) / 2} ${top + 2 * sag} ${x1} ${top}" stroke="#ffffff" stroke-width="6" fill="none"/>` +
        `<circle cx="${x0}" cy="${top}" r="9" fill="#ffffff"/><circle cx="${x1}" cy="${top}" r="9" fill="#ffffff"/>`;
      for (let i = 0; i < 6; i++) {
        const t = (i + 0.5) / 6, x = x0 + (x1 - x0) * t, y = top + 4 * sag * t * (1 - t) + 2;
        s += `<polygon points="${(x - 28).toFixed(0)},${y.toFixed(0)} ${(x + 28).toFixed(0)},${y.toFixed(0)} ${x.toFixed(0)},${(y + 60).toFixed(0)}" fill="${cols[(i + x0) % cols.length]}"/>`;
      }
    }
    return s;
  },
  // Under the sea.
  rays(ctx) {
    let s = '<g fill="#ffffff" opacity="0.12">';
    for (let i = 0; i < 6; i++) {
      const x = ctx.rng.range(0, W);
      s += `<polygon points="${x},0 ${x + 120},0 ${x + 420},${H} ${x + 180},${H}"/>`;
    }
    return s + '</g>';
  },
  bubbles(ctx) {
    let s = '<g fill="#ffffff" fill-opacity="0.18" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3">';
    for (let i = 0; i < 60; i++) s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, H).toFixed(0)}" r="${ctx.rng.range(5, 22).toFixed(0)}"/>`;
    return s + '</g>';
  },
  weeds(ctx) {
    let s = '';
    for (let i = 0; i < 16; i++) {
      const x = ctx.rng.range(0, W), h = ctx.rng.range(160, 380), y = H - ctx.rng.range(0, 60);
      const c = ctx.rng.pick(['#3fa34d', '#2a9d8f', '#57cc99']);
      s += `<path d="M${x} ${y} q-40 ${-h / 3} 0 ${-h / 1.6} t0 ${-h / 2.8}" stroke="${c}" stroke-width="16" fill="none" stroke-linecap="round"/>`;
    }
    return s;
  },
  // Space.
  stars(ctx) {
    let s = '<g fill="#ffffff">';
    for (let i = 0; i < 220; i++) s += `<circle cx="${ctx.rng.range(0, W).toFixed(0)}" cy="${ctx.rng.range(0, ctx.horizonY).toFixed(0)}" r="${ctx.rng.range(1, 4).toFixed(1)}" opacity="${ctx.rng.range(0.4, 1).toFixed(2)}"/>`;
    s += '</g>';
    for (let i = 0; i < 3; i++) {
      const c = ctx.rng.pick(['#ff7eb6', '#7ec8ff', '#b98cff', '#7effd1']);
      s += `<radialGradient id="neb${i}"><stop offset="0" stop-color="${c}" stop-opacity="0.35"/><stop offset="1" stop-color="${c}" stop-opacity="0"/></radialGradient>` +
        `<ellipse cx="${ctx.rng.range(200, W - 200)}" cy="${ctx.rng.range(100, 600)}" rx="${ctx.rng.range(250, 450)}" ry="${ctx.rng.range(150, 260)}" fill="url(#neb${i})"/>`;
    }
    return s;
  },
  planets(ctx) {
    let s = '';
    for (let i = 0; i < 2; i++) {
      // Their tops below the HUD strip, clear of its corner buttons.
      const x = i ? ctx.rng.range(1450, 1800) : ctx.rng.range(120, 450), r = ctx.rng.range(60, 110), y = ctx.rng.range(r + 150, 400);
      const c = ctx.rng.pick(['#ffb703', '#fb8500', '#8ecae6', '#e76f51', '#cdb4db']);
      s += `<circle cx="${x}" cy="${y}" r="${r}" fill="${c}"/><circle cx="${x - r * 0.3}" cy="${y - r * 0.3}" r="${r * 0.35}" fill="#ffffff" opacity="0.25"/>` +
        (i && !ctx.hidden.has('planet') ? `<ellipse cx="${x}" cy="${y}" rx="${r * 1.7}" ry="${r * 0.35}" fill="none" stroke="#ffe8a3" stroke-width="10" opacity="0.8" transform="rotate(-18 ${x} ${y})"/>` : '');
    }
    return s;
  },
  craters(ctx) {
    let s = `<path d="${hillPath(ctx.rng, ctx.horizonY, 60, 380)}" fill="${ctx.ground[0]}"/>`;
    for (let i = 0; i < 12; i++) {
      const x = ctx.rng.range(0, W), y = ctx.rng.range(ctx.horizonY + 60, H - 20), r = ctx.rng.range(20, 70);
      s += `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.35}" fill="${darken(ctx.ground[1], 0.2)}" opacity="0.6"/>`;
    }
    return s;
  },
};

// Drawn buildings that objects, decoys and scenery keep off: where each stands, and the boxes
// it fills ({ px, py, rx, ry }, picture pixels).
const SPOTS = {
  barn(rng, { horizonY }) {
    // Its roof clear of the HUD's corner buttons.
    const x = rng.pick([660, 1260]), y = horizonY + 10;
    return { x, y, k: 1, boxes: [{ px: x, py: y - 160, rx: 175, ry: 160 }] };
  },
  bigbarn(rng, { horizonY }) {
    // Its roof stays clear of the HUD's corner buttons.
    const k = 1.25, x = rng.pick([640, 1280]), y = horizonY + 70;
    return { x, y, k, boxes: [{ px: x, py: y - 160 * k, rx: 175 * k, ry: 160 * k }] };
  },
  henhouse(rng, { horizonY }) {
    const x = rng.pick([300, 1560]), y = horizonY + 20;
    return { x, y, boxes: [{ px: x, py: y - 125, rx: 155, ry: 165 }] };
  },
  // Ponds: nothing but water things may stand in them (`wet`: ellipses { px, py, rx, ry }).
  pond(rng, { horizonY }) {
    const x = rng.range(560, 1360), y = horizonY + (H - horizonY) * 0.45;
    return { x, y, boxes: [], wet: [{ px: x, py: y, rx: 330, ry: 95 }] };
  },
  bigpond(rng, { horizonY }) {
    const x = rng.range(760, 1160), y = horizonY + (H - horizonY) * 0.42;
    return { x, y, boxes: [], wet: [{ px: x, py: y, rx: 560, ry: 140 }] };
  },
  // Rock pools on the sand: water, like a pond.
  rockpools(rng) {
    const pools = [];
    for (let i = 0; i < 4; i++) pools.push({ cx: 200 + i * 480 + rng.range(-60, 60), cy: H - rng.range(150, 260), rx: rng.range(150, 210) });
    return { pools, boxes: [], wet: pools.map((p) => ({ px: p.cx, py: p.cy, rx: p.rx, ry: p.rx * 0.3 })) };
  },
  bigplanet(rng) {
    const x = rng.pick([600, 1320]), y = 290, r = 150;
    return { x, y, r, boxes: [{ px: x, py: y, rx: r * 1.25, ry: r }] };
  },
};
function planSpots(rng, theme) {
  const horizonY = Math.round(H * theme.horizon), spots = {};
  for (const f of theme.features || []) if (SPOTS[f]) spots[f] = SPOTS[f](rng.fork(f), { horizonY });
  return spots;
}
const spotBoxes = (spots) => Object.values(spots).flatMap((s) => s.boxes);
const spotWater = (spots) => Object.values(spots).flatMap((s) => s.wet || []);
// Whether a point lies in one of those ellipses.
const inWater = (wet, px, py) => wet.some((e) => ((px - e.px) / e.rx) ** 2 + ((py - e.py) / e.ry) ** 2 < 1);

// Builds the SVG of one level picture. `slots` are kept clear of decoys; decoys and scenery come
// from `decoyIcons.list` and never from `decoyIcons.excluded`; drawn shapes that look like a hidden
// object (`hidden` names: sun, planet, rainbow) are left out.
function buildScene({ rng, icons, theme, themeName, variant, scenery, decoys, hidden = new Set(), extraDefs = '', spots = null }) {
  const horizonY = Math.round(H * theme.horizon);
  const { sky, ground } = palette(theme, variant);
  const ctx = { rng, horizonY, sky, ground, hidden, zones: zonesOf(theme, H), time: theme.time, indoor: theme.style === 'indoor', spots: spots || planSpots(rng.fork('spots'), theme) };
  const parts = [];
  const defs = [stickerFilter('stk', 0.9), stickerFilter('stkBig', 0.5, false), extraDefs];
  defs.push(grad('sky', sky), grad('ground', ground));

  if (theme.style === 'sea') {
    parts.push(`<rect width="${W}" height="${H}" fill="url(#sky)"/>`);
    parts.push(features.rays(ctx));
    parts.push(`<path d="${hillPath(rng, horizonY, 70, 360)}" fill="url(#ground)"/>`);
  } else if (theme.style === 'space') {
    parts.push(`<rect width="${W}" height="${H}" fill="url(#sky)"/>`);
  } else {
    parts.push(`<rect width="${W}" height="${horizonY + 2}" fill="url(#sky)"/>`);
    parts.push(`<rect y="${horizonY}" width="${W}" height="${H - horizonY}" fill="url(#ground)"/>`);
    if (theme.style === 'indoor') {
      parts.push(`<rect y="${horizonY - 14}" width="${W}" height="24" fill="${darken(ground[0], 0.25)}"/>`);
      for (let y = horizonY + 60; y < H; y += 70) parts.push(`<path d="M0 ${y} L${W} ${y}" stroke="${darken(ground[1], 0.15)}" stroke-width="4" opacity="0.5"/>`);
    }
  }
  for (const f of theme.features || []) {
    if (!features[f]) throw new Error(`theme ${themeName}: no feature ${f}`);
    if (theme.style === 'sea' && f === 'rays') continue;
    parts.push(features[f](ctx));
  }

  for (const p of scenery) parts.push(icons.place(p.icon, p.px, p.py, p.size, p.rot, 'filter="url(#stkBig)"'));
  // Decoys stand on their surface with a soft shadow; those in the sky or the water float.
  defs.push(SHADOW_DEFS);
  for (const d of decoys) {
    if (d.zone && d.zone !== 'sky' && d.zone !== 'water') parts.push(contactShadow(d.px, d.py + d.size * 0.46, d.size));
    parts.push(icons.place(d.icon, d.px, d.py, d.size, d.rot));
  }

  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">` +
    `<defs>${defs.join('')}</defs>${parts.join('')}</svg>`;
}

function palette(theme, variant) {
  const indoor = theme.style === 'indoor';
  return { sky: mood(theme.sky || theme.wall, 'sky', variant, indoor), ground: mood(theme.ground || theme.floor, 'ground', variant, indoor) };
}

// The colour under a point of the picture before anything is placed on it (the gradients and the
// sea band; small drawn details are left out).
function backdrop(theme, variant, px, py) {
  const { sky, ground } = palette(theme, variant);
  const h = Math.round(H * theme.horizon);
  const along = (stops, t) => {
    const u = Math.max(0, Math.min(1, t)) * (stops.length - 1), i = Math.min(stops.length - 2, Math.floor(u));
    return mix(stops[i], stops[i + 1], u - i);
  };
  if (theme.style === 'sea' || theme.style === 'space') return py < h ? along(sky, py / H) : along(ground, (py - h) / (H - h));
  if (py < h) return along(sky, py / h);
  if ((theme.features || []).includes('sea') && py < h + 150) return along(['#2fa7e6', '#6fd3f5'], (py - h) / 150);
  return along(ground, (py - h) / (H - h));
}

module.exports = { buildScene, backdrop, planSpots, spotBoxes, spotWater, inWater, W, H };
