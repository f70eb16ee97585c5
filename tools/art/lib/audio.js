'use strict';
// Sounds and music, synthesised here (and spoken with espeak-ng), written as OGG Vorbis with even
// loudness: every clip is scaled to one RMS level per kind, then softly limited.
const fs = require('fs');
const path = require('path');
const { Rng } = require('./rng');

const RATE = 22050;
const TAU = 2 * Math.PI;
const midi = (n) => 440 * Math.pow(2, (n - 69) / 12);

// Music playlists by scene name (the arcade scene is "Splat" in this table).
const PLAYLISTS = [
  { isGlobal: false, sceneName: 'Menu', bgms: [{ name: 'bgm_menu', loopCount: 0 }] },
  { isGlobal: false, sceneName: 'MenuHiddenObjects', bgms: [{ name: 'bgm_select', loopCount: 0 }] },
  { isGlobal: false, sceneName: 'GameHiddenObjects', bgms: [{ name: 'bgm_game1', loopCount: 0 }, { name: 'bgm_game2', loopCount: 0 }, { name: 'bgm_game3', loopCount: 0 }] },
  { isGlobal: false, sceneName: 'Splat', bgms: [{ name: 'bgm_arcade', loopCount: 0 }] },
];

// --- building blocks --------------------------------------------------------------------------
const buf = (sec) => new Float32Array(Math.ceil(sec * RATE));
function add(dst, src, at = 0, gain = 1) {
  const o = Math.round(at * RATE);
  for (let i = 0; i < src.length && o + i < dst.length; i++) dst[o + i] += src[i] * gain;
  return dst;
}
function concat(...parts) {
  const out = buf(parts.reduce((a, p) => a + p.length, 0) / RATE);
  let o = 0;
  for (const p of parts) { out.set(p, o); o += p.length; }
  return out;
}
// A tone: frequency (or a function of time), length, wave, attack and decay.
function tone({ f, len, wave = 'sine', attack = 0.005, decay = null, vib = 0, harm = [] }) {
  const out = buf(len);
  let ph = 0;
  for (let i = 0; i < out.length; i++) {
    const t = i / RATE;
    const fr = (typeof f === 'function' ? f(t) : f) * (1 + vib * Math.sin(TAU * 5.5 * t));
    ph += (TAU * fr) / RATE;
    let v;
    if (wave === 'tri') v = (2 / Math.PI) * Math.asin(Math.sin(ph));
    else if (wave === 'soft') v = Math.tanh(2.2 * Math.sin(ph)) * 0.8;
    else v = Math.sin(ph);
    for (let h = 0; h < harm.length; h++) v += harm[h] * Math.sin(ph * (h + 2));
    // A short fade at the end so no tone stops with a click.
    const env = Math.min(1, t / attack) * (decay ? Math.exp(-t / decay) : 1) * Math.min(1, (len - t) / 0.015);
    out[i] = v * env;
  }
  return out;
}
function noise(len, rng, { decay = 0.05, lp = 0.5 } = {}) {
  const out = buf(len);
  let y = 0;
  for (let i = 0; i < out.length; i++) {
    y += lp * (rng.range(-1, 1) - y);
    out[i] = y * Math.exp(-i / RATE / decay) * Math.min(1, (out.length - i) / (0.01 * RATE));
  }
  return out;
}
const bell = (n, len = 0.6, gain = 1) => tone({ f: midi(n), len, decay: len / 3, harm: [0.35, 0.12, 0.05] }).map((v) => v * gain);
const pluck = (n, len = 0.4) => tone({ f: midi(n), len, decay: len / 4, wave: 'tri', harm: [0.2] });

function arpeggio(notes, step, len, maker = bell) {
  const out = buf(step * notes.length + len);
  notes.forEach((n, i) => add(out, maker(n, len), i * step));
  return out;
}

// Scales to a target RMS over the sounding part, then limits peaks softly.
function level(x, targetDb) {
  let first = 0, last = x.length - 1, peak = 0;
  for (const v of x) peak = Math.max(peak, Math.abs(v));
  if (peak === 0) return x;
  while (first < last && Math.abs(x[first]) < peak * 0.01) first++;
  while (last > first && Math.abs(x[last]) < peak * 0.01) last--;
  let sum = 0;
  for (let i = first; i <= last; i++) sum += x[i] * x[i];
  const rms = Math.sqrt(sum / Math.max(1, last - first + 1));
  const g = Math.pow(10, targetDb / 20) / rms;
  return x.map((v) => {
    const y = v * g;
    return Math.abs(y) < 0.8 ? y : Math.sign(y) * (0.8 + 0.19 * Math.tanh((Math.abs(y) - 0.8) / 0.19));
  });
}

function writeWav(file, x) {
  const data = Buffer.alloc(x.length * 2);
  for (let i = 0; i < x.length; i++) data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, x[i])) * 32767), i * 2);
  const h = Buffer.alloc(44);
  h.write('RIFF', 0); h.writeUInt32LE(36 + data.length, 4); h.write('WAVE', 8); h.write('fmt ', 12);
  h.writeUInt32LE(16, 16); h.writeUInt16LE(1, 20); h.writeUInt16LE(1, 22); h.writeUInt32LE(RATE, 24);
  h.writeUInt32LE(RATE * 2, 28); h.writeUInt16LE(2, 32); h.writeUInt16LE(16, 34); h.write('data', 36); h.writeUInt32LE(data.length, 40);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, Buffer.concat([h, data]));
}
function readWav(file) {
  const b = fs.readFileSync(file);
  let o = 12, fmt = null;
  while (o + 8 <= b.length) {
    const id = b.toString('ascii', o, o + 4), size = b.readUInt32LE(o + 4);
    if (id === 'fmt ') fmt = { channels: b.readUInt16LE(o + 10), rate: b.readUInt32LE(o + 12) };
    if (id === 'data') {
      const n = Math.min(size, b.length - o - 8) / 2 / fmt.channels;
      const x = new Float32Array(n);
      for (let i = 0; i < n; i++) x[i] = b.readInt16LE(o + 8 + i * 2 * fmt.channels) / 32768;
      if (fmt.rate !== RATE) throw new Error(`${file}: ${fmt.rate} Hz, expected ${RATE}`);
      return x;
    }
    o += 8 + size + (size % 2);
  }
  throw new Error(`${file}: no data`);
}

// --- effects ----------------------------------------------------------------------------------
function effects(rng) {
  const fx = {};
  fx.tap = tone({ f: (t) => 900 - 2500 * t, len: 0.09, decay: 0.03 });
  fx.pop = tone({ f: (t) => 500 + 4000 * t, len: 0.08, decay: 0.025 });
  fx.zoom = add(tone({ f: (t) => 300 + 1600 * t, len: 0.35, attack: 0.05, decay: 0.2 }), noise(0.35, rng, { decay: 0.15, lp: 0.15 }), 0, 0.6);
  fx.hint = arpeggio([84, 88, 91, 96], 0.07, 0.5);
  fx.wrong = concat(tone({ f: 330, len: 0.14, wave: 'tri', decay: 0.08 }), tone({ f: 262, len: 0.22, wave: 'tri', decay: 0.1 }));
  fx.correct = arpeggio([76, 81], 0.09, 0.35);
  fx.ding = bell(81, 0.8);
  const founds = [[72, 76, 79, 84], [74, 79, 83, 86], [77, 81, 84, 89], [79, 84, 88, 91]];
  founds.forEach((notes, i) => {
    const a = arpeggio(notes, 0.055, 0.4);
    fx[`item_found${i + 1}`] = add(a, noise(0.3, rng.fork(i), { decay: 0.08, lp: 0.9 }), 0.18, 0.08);
  });
  fx.tap_button_play = add(arpeggio([67, 72, 79], 0.09, 0.35, pluck), bell(84, 0.5), 0.27, 0.6);
  fx.btn_play_mini = tone({ f: (t) => 300 + 500 * t + 60 * Math.sin(TAU * 14 * t), len: 0.45, wave: 'tri', decay: 0.25 });
  fx.win = (() => {
    const out = buf(2.0);
    [[72, 0], [76, 0.15], [79, 0.3]].forEach(([n, at]) => add(out, pluck(n, 0.3), at));
    for (const n of [72, 76, 79, 84]) add(out, tone({ f: midi(n), len: 1.4, wave: 'soft', attack: 0.02, decay: 0.6 }), 0.45, 0.35);
    add(out, arpeggio([96, 100, 103, 108], 0.05, 0.5), 0.5, 0.3);
    return out;
  })();
  fx.lose = (() => {
    const out = buf(1.8);
    [67, 66, 65].forEach((n, i) => add(out, tone({ f: midi(n), len: 0.32, wave: 'tri', decay: 0.2 }), i * 0.3));
    add(out, tone({ f: midi(64), len: 0.8, wave: 'tri', vib: 0.02, decay: 0.45 }), 0.9);
    return out;
  })();
  fx.splat = add(tone({ f: (t) => 220 - 400 * t, len: 0.25, decay: 0.08 }), noise(0.25, rng.fork('splat'), { decay: 0.06, lp: 0.3 }), 0, 0.8);
  fx.splat_bonus = add(fx.splat.slice(), arpeggio([88, 91, 96], 0.05, 0.35), 0.05, 0.5);
  fx.whoosh = noise(0.5, rng.fork('whoosh'), { decay: 0.2, lp: 0.08 });
  fx.jingle = arpeggio([72, 76, 79, 84, 79, 84], 0.1, 0.4, pluck);
  return fx;
}

// Words spoken by a friendly voice; some follow a short jingle.
const VOICE = {
  good_job: 'Good job!', awesome: 'Awesome!', fantastic: 'Fantastic!', super_job: 'Super job!',
  congratulations: 'Congratulations!', smarty_party: 'Smarty party!', bonus_game: 'Bonus game!',
  uh_oh: 'Uh oh!', uh_oh_tapxorhome: 'Uh oh! Tap the X, or the home button.', grownups_only: 'Grown-ups only!',
  tip_magnify: 'Now you can look closer! Tap the magnifying glass again to zoom out.',
  tip_picture_item: 'Find the pictures at the bottom! Tap a picture to see it bigger.',
  tip_hint: 'The light bulb shows you where something is hiding!',
};
const WITH_JINGLE = new Set(['smarty_party', 'bonus_game', 'congratulations']);

// --- music ------------------------------------------------------------------------------------
const TRACKS = {
  bgm_menu: { bpm: 108, root: 60, prog: [0, 7, 9, 5], drums: 1, bars: 16 },
  bgm_select: { bpm: 96, root: 65, prog: [0, 5, 7, 0], drums: 0.6, bars: 16 },
  bgm_game1: { bpm: 88, root: 67, prog: [0, 9, 5, 7], drums: 0.35, bars: 16 },
  bgm_game2: { bpm: 92, root: 62, prog: [0, 5, 9, 7], drums: 0.35, bars: 16 },
  bgm_game3: { bpm: 84, root: 69, prog: [0, 7, 5, 5], drums: 0.3, bars: 16 },
  bgm_arcade: { bpm: 128, root: 60, prog: [0, 5, 7, 9], drums: 1, bars: 24 },
};
const PENTA = [0, 2, 4, 7, 9];

function track(spec, rng) {
  const beat = 60 / spec.bpm, bar = 4 * beat;
  const out = buf(spec.bars * bar + 1);
  const minor = (deg) => deg === 9;  // vi is the only minor chord used
  let mel = 2;
  for (let b = 0; b < spec.bars; b++) {
    const deg = spec.prog[b % spec.prog.length];
    const root = spec.root + deg - 12;
    const chord = [0, minor(deg) ? 3 : 4, 7].map((i) => root + 12 + i);
    const t0 = b * bar;
    // Pad and bass.
    for (const n of chord) add(out, tone({ f: midi(n), len: bar, attack: 0.3, wave: 'sine' }), t0, 0.07);
    add(out, tone({ f: midi(root - 12), len: beat * 1.8, wave: 'tri', decay: beat }), t0, 0.35);
    add(out, tone({ f: midi(root - 5), len: beat * 1.8, wave: 'tri', decay: beat }), t0 + 2 * beat, 0.28);
    // Drums.
    if (spec.drums > 0) {
      for (let k = 0; k < 4; k++) {
        if (k % 2 === 0) add(out, tone({ f: (t) => 110 - 300 * t, len: 0.18, decay: 0.06 }), t0 + k * beat, 0.55 * spec.drums);
        add(out, noise(0.06, rng, { decay: 0.02, lp: 0.95 }), t0 + k * beat + beat / 2, 0.12 * spec.drums);
      }
    }
    // Melody: a walk on the pentatonic scale, resting now and then, landing on chord tones.
    const phrase = b % 4 === 3 ? [1, 1, 2] : rng.pick([[0.5, 0.5, 1, 1, 1], [1, 0.5, 0.5, 1, 1], [1, 1, 1, 1], [0.5, 0.5, 0.5, 0.5, 2]]);
    let t = 0;
    phrase.forEach((d, i) => {
      mel = Math.max(0, Math.min(9, mel + rng.pick([-2, -1, -1, 0, 1, 1, 2])));
      let n = spec.root + 12 + PENTA[mel % 5] + 12 * Math.floor(mel / 5);
      if (i === 0) n = chord.reduce((a, c) => (Math.abs(c + 12 - n) < Math.abs(a - n) ? c + 12 : a), chord[0] + 12);
      if (rng.next() > 0.12 || i === 0) add(out, pluck(n, Math.min(1.2, d * beat * 1.6)), t0 + t * beat, 0.5);
      t += d;
    });
  }
  return out;
}

// Vorbis encoders pick a random stream serial number; a fixed one keeps the files reproducible.
const OGG_CRC = (() => {
  const t = new Uint32Array(256);
  for (let i = 0; i < 256; i++) {
    let r = i << 24;
    for (let k = 0; k < 8; k++) r = r & 0x80000000 ? ((r << 1) ^ 0x04c11db7) >>> 0 : (r << 1) >>> 0;
    t[i] = r >>> 0;
  }
  return t;
})();
function fixOggSerial(file, serial = 0x5045454b) {
  const b = fs.readFileSync(file);
  let o = 0;
  while (o + 27 <= b.length && b.toString('ascii', o, o + 4) === 'OggS') {
    const nseg = b[o + 26];
    let len = 27 + nseg;
    for (let i = 0; i < nseg; i++) len += b[o + 27 + i];
    b.writeUInt32LE(serial, o + 14);
    b.writeUInt32LE(0, o + 22);
    let crc = 0;
    for (let i = o; i < o + len; i++) crc = ((crc << 8) ^ OGG_CRC[((crc >>> 24) ^ b[i]) & 0xff]) >>> 0;
    b.writeUInt32LE(crc, o + 22);
    o += len;
  }
  if (o !== b.length) throw new Error(`${file}: not a plain Ogg stream`);
  fs.writeFileSync(file, b);
}

// --- output -----------------------------------------------------------------------------------
async function makeAudio({ seed, jobs, ASSETS, SCRATCH }) {
  const rng = new Rng(seed).fork('audio');
  const scratch = path.join(SCRATCH, 'audio');
  fs.mkdirSync(scratch, { recursive: true });
  const toOgg = (x, out) => {
    const wav = path.join(scratch, path.basename(out).replace(/\.ogg$/, '.wav'));
    writeWav(wav, x);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    return jobs.run('sox', [wav, '-C', '3', out]).then(() => fixOggSerial(out));
  };
  const fx = effects(rng.fork('fx'));
  const jingle = fx.jingle;
  delete fx.jingle;
  const work = Object.entries(fx).map(([id, x]) => toOgg(level(x, -16), path.join(ASSETS, 'audio/sfx', `${id}.ogg`)));
  for (const [id, text] of Object.entries(VOICE)) {
    const raw = path.join(scratch, `voice_${id}.wav`);
    await jobs.run('espeak-ng', ['-v', 'en-us+f3', '-s', '145', '-p', '68', '-a', '160', '-w', raw, text]);
    let x = readWav(raw);
    if (WITH_JINGLE.has(id)) x = add(add(buf(jingle.length / RATE + x.length / RATE), level(jingle, -22), 0), level(x, -18), 0.45);
    work.push(toOgg(level(x, -17), path.join(ASSETS, 'audio/sfx', `${id}.ogg`)));
  }
  for (const [id, spec] of Object.entries(TRACKS)) work.push(toOgg(level(track(spec, rng.fork(id)), -21), path.join(ASSETS, 'audio/bgm', `${id}.ogg`)));
  await Promise.all(work);
  console.log(`sounds: ${Object.keys(fx).length + Object.keys(VOICE).length} effects, ${Object.keys(TRACKS).length} music tracks`);
}

module.exports = { PLAYLISTS, makeAudio, level, RATE, readWav, writeWav, fixOggSerial };
