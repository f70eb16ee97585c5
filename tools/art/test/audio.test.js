'use strict';
// Sounds as written: music that loops without a gap, loudness and headroom.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { readWav, RATE, phoneSpeaker, MUSIC_GAIN, MUSIC_HEARD_LUFS, VOICE_LUFS, LEAD_IN } = require('../lib/audio');
const { lufs } = require('../lib/loudness');

const AUDIO = path.resolve(__dirname, '..', '..', '..', 'assets', 'audio');
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'peeklet-audio-test-'));
const decode = (file) => {
  const wav = path.join(tmp, `${path.basename(path.dirname(file))}_${path.basename(file)}.wav`);
  execFileSync('sox', [file, '-b', '16', wav]);
  return readWav(wav);
};
const oggs = (dir) => fs.readdirSync(path.join(AUDIO, dir)).filter((f) => f.endsWith('.ogg')).map((f) => path.join(AUDIO, dir, f));
const rmsDb = (x) => 10 * Math.log10(x.reduce((s, v) => s + v * v, 0) / x.length);

test('music sounds up to its last sample and, at the game\'s music volume, is heard at -23 LUFS', () => {
  // The volume the game plays music at, from the scene that builds its audio system.
  const source = fs.readFileSync(path.resolve(__dirname, '..', '..', '..', 'src/scenes/engine/AudioSystem.cpp'), 'utf8');
  const volume = Number(/AddComponent<AudioSource>\(\)->SetVolume\(([0-9.]+)f\)/.exec(source)[1]);
  assert.strictEqual(volume, MUSIC_GAIN);
  for (const file of oggs('bgm')) {
    const x = decode(file);
    assert.ok(rmsDb(x.slice(x.length - Math.round(0.25 * RATE))) > -40, `${file}: quiet end`);
    // Round the seam the wave moves on as it does elsewhere: no step larger than its own nearby.
    const step = (i) => Math.abs(x[i + 1] - x[i]);
    let nearby = 0;
    for (let i = 1; i < 50; i++) nearby = Math.max(nearby, step(i), step(x.length - 1 - i));
    assert.ok(Math.abs(x[x.length - 1] - x[0]) <= Math.max(0.01, 2 * nearby), `${file}: jump at the loop seam`);
    const heard = lufs(x, RATE) + 20 * Math.log10(MUSIC_GAIN);
    assert.ok(Math.abs(heard - MUSIC_HEARD_LUFS) <= 2, `${file}: ${heard.toFixed(1)} LUFS as heard`);
    // A bed, not sparse plucks: hardly a quarter second of the loop falls 20 dB under its level.
    const w = Math.round(0.25 * RATE), parts = [];
    for (let o = 0; o + w <= x.length; o += w) parts.push(rmsDb(x.slice(o, o + w)));
    const mean = rmsDb(x);
    assert.ok(parts.filter((p) => p < mean - 20).length <= 1, `${file}: gaps in the bed`);
    assert.ok(x.reduce((p, v) => Math.max(p, Math.abs(v)), 0) < 0.75, `${file}: peak`);
  }
});

test('a spoken clip gets its lead-in and its loudness', () => {
  const { speech } = require('../lib/audio');
  // 100 ms of silence, then a word-like tone of 300 ms.
  const x = new Float32Array(Math.round(0.4 * RATE));
  for (let i = Math.round(0.1 * RATE); i < x.length; i++) x[i] = 0.2 * Math.sin((2 * Math.PI * 220 * i) / RATE);
  const y = speech(x);
  const peak = y.reduce((p, v) => Math.max(p, Math.abs(v)), 0);
  const first = y.findIndex((v) => Math.abs(v) >= 0.003 * peak) / RATE;
  assert.ok(Math.abs(first - LEAD_IN) < 0.001, `${first} s`);
  assert.ok(LEAD_IN >= 0.02 && LEAD_IN <= 0.03);
  assert.ok(Math.abs(lufs(y, RATE) - VOICE_LUFS) < 0.15);
});

test('spoken words start after their lead-in and are as loud as each other', () => {
  for (const file of oggs('sfx/words')) {
    const x = decode(file);
    const peak = x.reduce((p, v) => Math.max(p, Math.abs(v)), 0);
    // Silent at first (the encoder smears a faint pre-echo some 12 ms ahead of the first sound)...
    const faint = x.findIndex((v) => Math.abs(v) >= 0.01 * peak) / RATE;
    assert.ok(faint >= 0.01, `${file}: sound ${(faint * 1000).toFixed(1)} ms from the start`);
    // ...and the word itself under way 15-30 ms in (2 ms windows 20 dB under its level).
    const level = Math.sqrt(x.reduce((a, v) => a + v * v, 0) / x.length) * 0.1, w = Math.round(0.002 * RATE);
    let i = 0;
    while (i + w < x.length && Math.sqrt(x.slice(i, i + w).reduce((a, v) => a + v * v, 0) / w) < level) i++;
    assert.ok(i / RATE >= 0.015 && i / RATE <= 0.03, `${file}: the word starts ${((i / RATE) * 1000).toFixed(1)} ms in`);
    const l = lufs(x, RATE);
    assert.ok(Math.abs(l - VOICE_LUFS) <= 1.5, `${file}: ${l.toFixed(1)} LUFS`);
  }
});

test('effects and voices keep their peaks about 6 dB under full scale and end without long silence', () => {
  for (const file of oggs('sfx')) {
    const x = decode(file);
    const peak = x.reduce((p, v) => Math.max(p, Math.abs(v)), 0);
    assert.ok(peak < 0.56, `${file}: peak ${peak}`);
    let last = x.length - 1;
    while (last > 0 && Math.abs(x[last]) < peak * 0.003) last--;
    assert.ok((x.length - last) / RATE < 0.15, `${file}: ${(x.length - last) / RATE} s of silence at the end`);
  }
});

test('effects, voices and spoken words lose little through a phone speaker', () => {
  for (const file of oggs('sfx').concat(oggs('sfx/words'))) {
    const x = decode(file);
    const loss = lufs(x, RATE) - lufs(phoneSpeaker(x), RATE);
    // Speech keeps some of its pitch below 400 Hz ("moon" loses about 4 LU); the low effects lost
    // 10-14 LU before they were moved up.
    assert.ok(loss < 5, `${file}: ${loss.toFixed(1)} LU lost under 400 Hz`);
  }
});

test('every spoken line and word has a clip in each language, as loud as the English ones', () => {
  const { OTHER_LANGUAGES, LINES } = require('../voices');
  const names = (dir) => oggs(dir).map((f) => path.basename(f)).sort();
  const lines = Object.keys(LINES.es).map((id) => `${id}.ogg`).sort();
  const words = names('sfx/words');
  // The loudness range of the English clips of a kind, 1.5 LU wider on each side.
  const range = (files) => {
    const l = files.map((f) => lufs(decode(f), RATE));
    return [Math.min(...l) - 1.5, Math.max(...l) + 1.5];
  };
  const lineRange = range(lines.map((f) => path.join(AUDIO, 'sfx', f)));
  const wordRange = range(words.map((f) => path.join(AUDIO, 'sfx/words', f)));
  for (const lang of OTHER_LANGUAGES) {
    assert.deepStrictEqual(names(`sfx/${lang}`), lines, lang);
    // every English word in the language (a clip of an object gone from the catalogue may stay)
    const has = (dir) => new Set(names(dir));
    for (const [dir, what] of [[`sfx/${lang}/words`, 'words'], [`sfx/${lang}/named`, 'names with their articles']]) {
      const there = has(dir);
      assert.deepStrictEqual(words.filter((w) => !there.has(w)), [], `${lang} ${what}`);
    }
    assert.deepStrictEqual(names(`sfx/${lang}/phrases`), names('sfx/phrases'), `${lang} phrases`);
    for (const [dir, [lo, hi]] of [[`sfx/${lang}`, lineRange], [`sfx/${lang}/words`, wordRange], [`sfx/${lang}/named`, wordRange]]) {
      for (const file of oggs(dir)) {
        const x = decode(file);
        const peak = x.reduce((p, v) => Math.max(p, Math.abs(v)), 0);
        if (dir === `sfx/${lang}`) assert.ok(peak < 0.56, `${file}: peak ${peak}`);  // as for the English lines
        const l = lufs(x, RATE);
        assert.ok(l >= lo && l <= hi, `${file}: ${l.toFixed(1)} LUFS, English ${lo.toFixed(1)} to ${hi.toFixed(1)}`);
      }
    }
  }
});
