#!/usr/bin/env node
'use strict';
// Speaks every object name of the built-in catalogue and the server's patch with espeak-ng, in the
// voice of the other spoken lines, and writes one OGG clip per word to assets/audio/sfx/words/
// (file name: the word in lower case, blanks as underscores). The game plays a word when a child
// taps it in the word bar.
//
//   node tools/art/words.js [--scratch DIR]
// The generator's audio step runs it too (makeWords), before it measures the sounds.
const fs = require('fs');
const path = require('path');
const { Jobs } = require('./lib/jobs');

const ROOT = path.resolve(__dirname, '..', '..');
const OUT = path.join(ROOT, 'assets/audio/sfx/words');
const CATALOGUES = ['assets/data/patches/patches.json', 'cdn/peeklet/patches/patches.json'];
// How a word is said when its spelling misleads the speech engine.
const SAY = { ufo: 'U F O', yoyo: 'yo-yo' };

function objectNames(file) {
  const names = new Set();
  const walk = (x) => {
    if (Array.isArray(x)) return x.forEach(walk);
    if (!x || typeof x !== 'object') return;
    if (Array.isArray(x.items)) x.items.forEach((it) => it && typeof it.name === 'string' && names.add(it.name));
    Object.values(x).forEach(walk);
  };
  walk(JSON.parse(fs.readFileSync(path.join(ROOT, file), 'utf8')));
  return names;
}

// The same id the game derives from a word: lower case, runs of blanks as one underscore.
const clipId = (word) => word.trim().toLowerCase().split(/\s+/).join('_');

async function makeWords({ jobs = new Jobs(), scratch }) {
  // Required here: lib/audio requires this file for the same step.
  const { level, trim, readWav, writeWav, fixOggSerial } = require('./lib/audio');
  const SCRATCH = path.join(scratch, 'words');
  const words = new Set();
  for (const file of CATALOGUES) for (const n of objectNames(file)) words.add(n.trim().toLowerCase());
  fs.mkdirSync(SCRATCH, { recursive: true });
  fs.mkdirSync(OUT, { recursive: true });
  const work = [...words].sort().map(async (word) => {
    const id = clipId(word);
    const raw = path.join(SCRATCH, `${id}.raw.wav`);
    const wav = path.join(SCRATCH, `${id}.wav`);
    const out = path.join(OUT, `${id}.ogg`);
    await jobs.run('espeak-ng', ['-v', 'en-us+f3', '-s', '135', '-p', '68', '-a', '160', '-w', raw, SAY[id] || word]);
    writeWav(wav, level(trim(readWav(raw)), -17));
    await jobs.run('sox', [wav, '-C', '3', out]);
    fixOggSerial(out);
  });
  await Promise.all(work);
  // Clips of words no level uses any more go.
  const keep = new Set([...words].map((w) => `${clipId(w)}.ogg`));
  for (const f of fs.readdirSync(OUT)) if (f.endsWith('.ogg') && !keep.has(f)) fs.unlinkSync(path.join(OUT, f));
  console.log(`words: ${words.size} clips in ${path.relative(ROOT, OUT)}`);
}

module.exports = { makeWords };

if (require.main === module) {
  const args = process.argv.slice(2);
  const i = args.indexOf('--scratch');
  makeWords({ scratch: path.resolve(i >= 0 ? args[i + 1] : '/tmp/peeklet-art') }).catch((e) => { console.error(e.message); process.exit(1); });
}
