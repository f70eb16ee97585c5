'use strict';
// Sounds as written: music that loops without a gap, loudness and headroom.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { readWav, RATE, phoneSpeaker } = require('../lib/audio');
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

test('music sounds up to its last sample and sits well under the effects', () => {
  for (const file of oggs('bgm')) {
    const x = decode(file);
    assert.ok(rmsDb(x.slice(x.length - Math.round(0.25 * RATE))) > -50, `${file}: silent end`);
    assert.ok(Math.abs(x[x.length - 1] - x[0]) < 0.01, `${file}: jump at the loop seam`);
    const l = lufs(x, RATE);
    assert.ok(l > -32 && l < -28, `${file}: ${l} LUFS`);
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
