'use strict';
// Sounds and music, synthesised here (and spoken with espeak-ng), written as OGG Vorbis with even
// loudness: every clip is scaled to one loudness per kind (LUFS), its peaks kept 6 dB below full
// scale so two sounds together never clip.
const fs = require('fs');
const path = require('path');
const { Rng } = require('./rng');
const { lufs, highPass } = require('./loudness');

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
// Like add, but the result grows to hold the whole of src.
function mix(dst, src, at = 0, gain = 1) {
  const end = Math.round(at * RATE) + src.length;
  if (end <= dst.length) return add(dst, src, at, gain);
  const out = new Float32Array(end);
  out.set(dst);
  return add(out, src, at, gain);
}
function concat(...parts) {
  const out = buf(parts.reduce((a, p) => a + p.length, 0) / RATE);
  let o = 0;
  for (const p of parts) { out.set(p, o); o += p.length; }
  return out;
}
// A tone: frequency (or a function of time), length, wave, attack and decay. Every wave is a sum of
// sines that stops below the Nyquist frequency, so high notes do not alias.
const WAVES = {
  sine: [1],
  tri: [1, 0, -1 / 9, 0, 1 / 25, 0, -1 / 49, 0, 1 / 81, 0, -1 / 121].map((a) => (a * 8) / (Math.PI * Math.PI)),
  soft: [0.95, 0, 0.2, 0, 0.06, 0, 0.02],
};
function tone({ f, len, wave = 'sine', attack = 0.005, decay = null, vib = 0, harm = [] }) {
  const out = buf(len);
  const parts = WAVES[wave].slice();
  harm.forEach((a, h) => { parts[h + 1] = (parts[h + 1] || 0) + a; });
  let ph = 0;
  for (let i = 0; i < out.length; i++) {
    const t = i / RATE;
    const fr = (typeof f === 'function' ? f(t) : f) * (1 + vib * Math.sin(TAU * 5.5 * t));
    ph += (TAU * fr) / RATE;
    let v = 0;
    for (let h = 0; h < parts.length && fr * (h + 1) < 0.45 * RATE; h++) if (parts[h]) v += parts[h] * Math.sin(ph * (h + 1));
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

// Keeps every peak under `ceiling` with a smooth gain: it falls over a few milliseconds before a
// peak and comes back over `release` seconds, so speech and music stay clean where plain clipping
// would crackle.
function limit(x, ceiling, release = 0.15) {
  const g = new Float32Array(x.length);
  const up = 1 - Math.exp(-1 / (release * RATE)), down = 1 - Math.exp(-1 / (0.003 * RATE));
  let prev = 1;
  for (let i = 0; i < x.length; i++) {
    const need = Math.min(1, ceiling / Math.max(1e-9, Math.abs(x[i])));
    prev = Math.min(need, prev + (1 - prev) * up);
    g[i] = prev;
  }
  for (let i = x.length - 2; i >= 0; i--) g[i] = Math.min(g[i], g[i + 1] + (1 - g[i + 1]) * down);
  return x.map((v, i) => v * g[i]);
}

// Scales to a target loudness (LUFS) with no peak over `ceiling`: the limiter takes the peaks, and
// the gain is found again until the result is within 0.1 LU of the target.
function level(x, targetLufs, ceiling = 0.38, release = 0.15) {
  let peak = 0;
  for (const v of x) peak = Math.max(peak, Math.abs(v));
  if (peak === 0) return x;
  let g = Math.pow(10, (targetLufs - lufs(x, RATE)) / 20), y = x;
  for (let round = 0; round < 6; round++) {
    y = limit(x.map((v) => v * g), ceiling, release);
    const off = targetLufs - lufs(y, RATE);
    if (Math.abs(off) < 0.1) break;
    g *= Math.pow(10, off / 20);
  }
  return y;
}

// A spoken clip as the game plays it, in every language: trimmed, LEAD_IN seconds of silence before
// its first sound (so a phone's audio path, which may wake on it, does not swallow the start) and
// VOICE_LUFS loud.
const LEAD_IN = 0.025;
function speech(x, ceiling = 0.45, release = 0.04) {
  const t = trim(x);  // keeps 2 ms before the first sound
  return level(concat(new Float32Array(Math.round((LEAD_IN - 0.002) * RATE)), t), VOICE_LUFS, ceiling, release);
}

// A loop levelled round its seam: limited three times through and the middle kept, so the gain
// at its end runs on into its start.
function loopLevel(x, targetLufs, ceiling) {
  return level(concat(x, x, x), targetLufs, ceiling).slice(x.length, 2 * x.length);
}

// Cuts leading and trailing near-silence (below -50 dB of the peak), keeping `tail` seconds after the
// last sound, and fades both ends so nothing starts or stops with a click.
function trim(x, tail = 0.08) {
  let peak = 0;
  for (const v of x) peak = Math.max(peak, Math.abs(v));
  let first = 0, last = x.length - 1;
  while (first < last && Math.abs(x[first]) < peak * 0.003) first++;
  while (last > first && Math.abs(x[last]) < peak * 0.003) last--;
  const out = x.slice(Math.max(0, first - Math.round(0.002 * RATE)), Math.min(x.length, last + Math.round(tail * RATE)));
  return fadeEnds(out);
}
function fadeEnds(x, inSec = 0.003, outSec = 0.012) {
  const a = Math.round(inSec * RATE), b = Math.round(outSec * RATE);
  for (let i = 0; i < a && i < x.length; i++) x[i] *= i / a;
  for (let i = 0; i < b && i < x.length; i++) x[x.length - 1 - i] *= i / b;
  return x;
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
  // Low sounds are an octave up and high-passed: a phone speaker plays little below 400 Hz.
  fx.wrong = concat(tone({ f: 660, len: 0.14, wave: 'tri', decay: 0.08 }), tone({ f: 524, len: 0.22, wave: 'tri', decay: 0.1 }));
  fx.correct = arpeggio([76, 81], 0.09, 0.35);
  fx.ding = bell(81, 0.8);
  const founds = [[72, 76, 79, 84], [74, 79, 83, 86], [77, 81, 84, 89], [79, 84, 88, 91]];
  founds.forEach((notes, i) => {
    const a = arpeggio(notes, 0.055, 0.4);
    fx[`item_found${i + 1}`] = mix(a, noise(0.3, rng.fork(i), { decay: 0.08, lp: 0.9 }), 0.18, 0.08);
  });
  fx.tap_button_play = mix(arpeggio([67, 72, 79], 0.09, 0.35, pluck), bell(84, 0.5), 0.27, 0.6);
  fx.btn_play_mini = tone({ f: (t) => 600 + 1000 * t + 120 * Math.sin(TAU * 14 * t), len: 0.45, wave: 'tri', decay: 0.25 });
  fx.win = (() => {
    const out = buf(2.0);
    [[72, 0], [76, 0.15], [79, 0.3]].forEach(([n, at]) => add(out, pluck(n, 0.3), at));
    for (const n of [72, 76, 79, 84]) add(out, tone({ f: midi(n), len: 1.4, wave: 'soft', attack: 0.02, decay: 0.6 }), 0.45, 0.35);
    add(out, arpeggio([84, 88, 91, 96], 0.05, 0.5), 0.5, 0.3);
    return out;
  })();
  fx.lose = (() => {
    const out = buf(1.8);
    [79, 78, 77].forEach((n, i) => add(out, tone({ f: midi(n), len: 0.32, wave: 'tri', decay: 0.2 }), i * 0.3));
    add(out, tone({ f: midi(76), len: 0.8, wave: 'tri', vib: 0.02, decay: 0.45 }), 0.9);
    return out;
  })();
  fx.splat = add(tone({ f: (t) => 440 - 800 * t, len: 0.25, decay: 0.08 }), noise(0.25, rng.fork('splat'), { decay: 0.06, lp: 0.6 }), 0, 0.8);
  fx.splat_bonus = mix(fx.splat.slice(), arpeggio([88, 91, 96], 0.05, 0.35), 0.05, 0.5);
  fx.whoosh = whoosh(rng.fork('whoosh'));
  fx.jingle = arpeggio([72, 76, 79, 84, 79, 84], 0.1, 0.4, pluck);
  return fx;
}

// Noise swept up and down through a resonant filter, swelling in and dying away.
function whoosh(rng, len = 0.55) {
  const out = buf(len);
  let lo = 0, band = 0;
  for (let i = 0; i < out.length; i++) {
    const t = i / len / RATE;
    const f = 300 + 2200 * Math.sin(Math.PI * t);
    const k = 2 * Math.sin((Math.PI * f) / RATE);
    const hi = rng.range(-1, 1) - lo - 0.6 * band;
    band += k * hi;
    lo += k * band;
    out[i] = band * Math.pow(Math.sin(Math.PI * t), 1.5);
  }
  return out;
}

// Low sounds lose most of their energy on a phone speaker: the ones made low are high-passed.
const HIGH_PASSED = new Set(['wrong', 'lose', 'splat', 'splat_bonus', 'btn_play_mini']);

// Words spoken by a friendly voice; some follow a short jingle.
const VOICE = {
  good_job: 'Good job!', awesome: 'Awesome!', fantastic: 'Fantastic!', super_job: 'Super job!',
  congratulations: 'Congratulations!', smarty_party: 'Smarty party!', bonus_game: 'Bonus game!',
  uh_oh: 'Uh oh!', uh_oh_tapxorhome: 'Uh oh! Tap the X, or the home button.', grownups_only: 'Grown-ups only!',
  tip_magnify: 'Now it is big! Tap again to go back.',
  tip_picture_item: 'Find these pictures! Tap one to see it big.',
  tip_hint: 'The light bulb shows where to look!',
};
// Phrases the level puts before a spoken word ("Find the" + "duck"): assets/audio/sfx/phrases/<id>.
// One list, so that a voice per language can say the same phrases.
const PHRASES = {
  find_the: 'Find the',
  where_is_the: 'Where is the',
};
// Tips are said slower, for the youngest players.
const rateOf = (id) => (id.startsWith('tip_') ? 125 : 145);
const WITH_JINGLE = new Set(['smarty_party', 'bonus_game', 'congratulations']);
const JINGLE_VOICE_AT = 0.85;

// Loudness by kind. The game plays music at MUSIC_GAIN (its music voice's volume), so a track is
// written that much louder than it should be heard: -23 LUFS as heard, under the voices and effects
// and still clear on a phone speaker.
const EFFECT_LUFS = -18, VOICE_LUFS = -17, MUSIC_HEARD_LUFS = -23, MUSIC_GAIN = 0.5;
const MUSIC_LUFS = MUSIC_HEARD_LUFS - 20 * Math.log10(MUSIC_GAIN);
const MUSIC_CEILING = 0.6;  // about -4.4 dBFS, with room for the encoder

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

// A loop of exactly its bars: the notes still sounding at the end are folded back onto the start,
// so the track plays on around the seam without a gap or a jump.
function track(spec, rng) {
  const beat = 60 / spec.bpm, bar = 4 * beat;
  const length = Math.round(spec.bars * bar * RATE);
  const out = new Float32Array(length + 3 * RATE);
  const minor = (deg) => deg === 9;  // vi is the only minor chord used
  let mel = 2;
  for (let b = 0; b < spec.bars; b++) {
    const deg = spec.prog[b % spec.prog.length];
    const root = spec.root + deg - 12;
    const chord = [0, minor(deg) ? 3 : 4, 7].map((i) => root + 12 + i);
    const t0 = b * bar;
    // A full bed under the tune: the chord held through the bar on two layers (soft and an octave
    // up), its tones picked in eighths, and the bass.
    for (const n of chord) {
      add(out, tone({ f: midi(n), len: bar + 0.2, attack: 0.25, wave: 'soft' }), t0, 0.11);
      add(out, tone({ f: midi(n + 12), len: bar + 0.2, attack: 0.4, wave: 'sine', vib: 0.002 }), t0, 0.04);
    }
    for (let k = 0; k < 8; k++) add(out, pluck(chord[(k * 2) % 3] + (k % 4 === 3 ? 12 : 0), beat * 0.7), t0 + (k * beat) / 2, 0.13);
    add(out, tone({ f: midi(root), len: beat * 1.8, wave: 'tri', decay: beat }), t0, 0.35);
    add(out, tone({ f: midi(root + 7), len: beat * 1.8, wave: 'tri', decay: beat }), t0 + 2 * beat, 0.28);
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
  const loop = out.slice(0, length);
  for (let i = length; i < out.length; i++) loop[(i - length) % length] += out[i];
  // High-passed around the loop (twice through, the second pass kept) so the filter has no start.
  return highPass(concat(loop, loop), 90, RATE).slice(length);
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
    // Named by the whole path: clips of two languages share a file name.
    const wav = path.join(scratch, path.relative(ASSETS, out).split(path.sep).join('_').replace(/\.ogg$/, '.wav'));
    writeWav(wav, x);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    return jobs.run('sox', [wav, '-C', '3', out]).then(() => fixOggSerial(out));
  };
  const fx = effects(rng.fork('fx'));
  const jingle = fx.jingle;
  delete fx.jingle;
  const work = Object.entries(fx).map(([id, x]) => {
    const shaped = trim(HIGH_PASSED.has(id) ? highPass(x, 350, RATE) : x, 0.03);
    return toOgg(level(shaped, EFFECT_LUFS), path.join(ASSETS, 'audio/sfx', `${id}.ogg`));
  });
  // The lines in English, then in each other language (same rules, that language's voice).
  const { VOICES, LINES } = require('../voices');
  const spoken = [['en', VOICE, '']].concat(Object.entries(LINES).map(([lang, lines]) => [lang, lines, `${lang}/`]));
  for (const [lang, lines, folder] of spoken) {
    for (const [id, text] of Object.entries(lines)) {
      const raw = path.join(scratch, `voice_${lang}_${id}.wav`);
      await jobs.run('espeak-ng', ['-v', VOICES[lang], '-s', String(rateOf(id)), '-p', '68', '-a', '160', '-w', raw, text]);
      // The voice starts once the jingle's last note has faded.
      const x = WITH_JINGLE.has(id) ? level(mix(level(jingle, VOICE_LUFS - 4), level(trim(readWav(raw)), VOICE_LUFS), JINGLE_VOICE_AT), VOICE_LUFS)
        : speech(readWav(raw));
      work.push(toOgg(x, path.join(ASSETS, 'audio/sfx', `${folder}${id}.ogg`)));
    }
  }
  const phrases = [['en', PHRASES, '']].concat(Object.entries(require('../voices').PHRASES).map(([lang, p]) => [lang, p, `${lang}/`]));
  for (const [lang, list, folder] of phrases) {
    for (const [id, text] of Object.entries(list)) {
      const raw = path.join(scratch, `phrase_${lang}_${id}.wav`);
      await jobs.run('espeak-ng', ['-v', VOICES[lang], '-s', '135', '-p', '68', '-a', '160', '-w', raw, text]);
      work.push(toOgg(speech(readWav(raw)), path.join(ASSETS, 'audio/sfx', `${folder}phrases`, `${id}.ogg`)));
    }
  }
  for (const [id, spec] of Object.entries(TRACKS)) work.push(toOgg(loopLevel(track(spec, rng.fork(id)), MUSIC_LUFS, MUSIC_CEILING), path.join(ASSETS, 'audio/bgm', `${id}.ogg`)));
  await Promise.all(work);
  await require('../words').makeWords({ jobs, scratch: SCRATCH });
  await soundTable({ jobs, ASSETS, scratch });
  console.log(`sounds: ${Object.keys(fx).length + Object.keys(VOICE).length} effects, ${Object.keys(TRACKS).length} music tracks`);
}

// A small phone speaker, modelled as a fourth-order high-pass at 400 Hz: what it loses of a sound.
const PHONE_HZ = 400;
const phoneSpeaker = (x) => highPass(highPass(x, PHONE_HZ, RATE, 0.5412), PHONE_HZ, RATE, 1.3066);
// The effects that were low before they were moved up an octave, and a music track for its bass:
// their spectrograms go beside the table.
const SPECTROGRAMS = ['sfx/wrong', 'sfx/lose', 'sfx/splat', 'sfx/splat_bonus', 'sfx/btn_play_mini', 'bgm/bgm_game1'];

// Measures every sound as written (decoded with sox) and writes the table beside them, with the
// spectrograms of the sounds that were low.
async function soundTable({ jobs, ASSETS, scratch }) {
  const rows = [];
  const db = (v) => (v > 0 ? (20 * Math.log10(v)).toFixed(1) : '-inf');
  const energy = (x) => x.reduce((a, v) => a + v * v, 0);
  for (const dir of ['bgm', 'sfx', 'sfx/phrases', 'sfx/words']) {
    const files = fs.readdirSync(path.join(ASSETS, 'audio', dir)).filter((f) => f.endsWith('.ogg')).sort();
    await Promise.all(files.map(async (f) => {
      const wav = path.join(scratch, `measure_${dir.replace('/', '_')}_${f}.wav`);
      await jobs.run('sox', [path.join(ASSETS, 'audio', dir, f), '-b', '16', wav]);
      const x = readWav(wav);
      let peak = 0;
      for (const v of x) peak = Math.max(peak, Math.abs(v));
      // Seam: the jump from the last sample to the first, and the level on either side of it.
      const rms = (a, b) => Math.sqrt(x.slice(a, b).reduce((s, v) => s + v * v, 0) / Math.max(1, b - a));
      const w = Math.round(0.05 * RATE);
      const seam = dir === 'bgm'
        ? `jump ${db(Math.abs(x[x.length - 1] - x[0]))} dB, last/first 50 ms ${db(rms(x.length - w, x.length))}/${db(rms(0, w))} dB`
        : '';
      const phone = phoneSpeaker(x), loud = lufs(x, RATE), phoneLoud = lufs(phone, RATE);
      const low = Math.max(0, 1 - energy(phone) / Math.max(1e-12, energy(x)));
      const id = `${dir}/${f.replace(/\.ogg$/, '')}`;
      rows.push({ id, words: dir === 'sfx/words',
        line: `| \`${id}\` | ${(x.length / RATE).toFixed(2)} | ${loud.toFixed(1)} | ${db(peak)} | ${Math.round(100 * low)} % | ${phoneLoud.toFixed(1)} | ${Math.max(0, loud - phoneLoud).toFixed(1)} | ${seam} |` });
    }));
  }
  rows.sort((a, b) => a.id.localeCompare(b.id));
  // With the contact sheets: a developer's picture, not a game resource.
  const sheet = path.join(__dirname, '..', 'contact', 'spectrograms.png');
  const parts = [];
  for (const id of SPECTROGRAMS) {
    const png = path.join(scratch, `spectrogram_${id.replace('/', '_')}.png`);
    await jobs.run('sox', [path.join(ASSETS, 'audio', `${id}.ogg`), '-n', 'remix', '1', 'spectrogram', '-x', '480', '-y', '129', '-z', '90', '-t', id, '-c', ' ', '-o', png]);
    parts.push(png);
  }
  await jobs.run('convert', [...parts, '-append', '-strip', sheet]);
  const head = '| sound | s | LUFS | peak dBFS | below 400 Hz | phone LUFS | phone loss LU | loop seam |';
  const rule = '|---|---|---|---|---|---|---|---|';
  const text = ['# Sounds', '',
    'Made by `node tools/art/generate.js --only audio` (spoken object names in `sfx/words/` by the same',
    'step, or `node tools/art/words.js` alone). Measured from the OGG files as decoded by sox: length in',
    'seconds, integrated loudness (BS.1770, LUFS), sample peak (dBFS); the share of the energy below',
    `${PHONE_HZ} Hz, and the loudness through a small phone speaker modelled as a fourth-order high-pass`,
    `at ${PHONE_HZ} Hz with what it loses; for music the loop seam (the jump from the last sample to the`,
    'first, and the level of the last and first 50 ms). `tools/art/contact/spectrograms.png` shows the',
    `effects that were low before they were moved up an octave and one music track: ${SPECTROGRAMS.map((s) => `\`${s}\``).join(', ')}.`, '',
    `Targets: effects ${EFFECT_LUFS} LUFS, voices and words ${VOICE_LUFS} LUFS (with ${LEAD_IN * 1000} ms of silence before a spoken clip's first sound),`,
    `music ${MUSIC_LUFS.toFixed(1)} LUFS in the file, ${MUSIC_HEARD_LUFS} LUFS as heard at the game's music volume ${MUSIC_GAIN}; peaks at most about -6 dBFS (music about -4).`, '',
    head, rule, ...rows.filter((r) => !r.words).map((r) => r.line), '',
    '## Spoken object names', '', head, rule, ...rows.filter((r) => r.words).map((r) => r.line), ''];
  fs.writeFileSync(path.join(ASSETS, 'audio/README.md'), text.join('\n'));
}

module.exports = { PLAYLISTS, PHRASES, makeAudio, level, trim, speech, RATE, readWav, writeWav, fixOggSerial, phoneSpeaker,
  VOICE_LUFS, EFFECT_LUFS, MUSIC_LUFS, MUSIC_HEARD_LUFS, MUSIC_GAIN, LEAD_IN };
