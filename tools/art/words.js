#!/usr/bin/env node
'use strict';
// Speaks every object name of the built-in catalogue and the server's patch with espeak-ng, in the
// voice of the other spoken lines, and writes one OGG clip per word to assets/audio/sfx/words/
// (file name: the name in lower case, blanks as underscores); in Spanish, French and German the
// word of the language's words table, to assets/audio/sfx/<lang>/words/ under the same file name,
// and the word with its article (named.json) to assets/audio/sfx/<lang>/named/ for the level's phrases.
// The game plays a word when a child taps it in the word bar.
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

// A word of every catalogue object in each language: English says the name itself (with SAY),
// the others say the word of assets/data/words/<lang>.json for the name.
function spokenWords(names) {
  const { VOICES, OTHER_LANGUAGES } = require('./voices');
  const NAMED = JSON.parse(fs.readFileSync(path.join(__dirname, 'named.json'), 'utf8'));
  const out = [];
  for (const name of names) out.push({ lang: 'en', voice: VOICES.en, id: clipId(name), text: SAY[clipId(name)] || name, dir: OUT });
  for (const lang of OTHER_LANGUAGES) {
    const table = JSON.parse(fs.readFileSync(path.join(ROOT, `assets/data/words/${lang}.json`), 'utf8'));
    const missing = [...names].filter((n) => typeof table[n] !== 'string');
    if (missing.length) throw new Error(`assets/data/words/${lang}.json has no word for ${missing.join(', ')}`);
    const dir = path.join(ROOT, 'assets/audio/sfx', lang, 'words');
    for (const name of names) out.push({ lang, voice: VOICES[lang], id: clipId(name), text: table[name], dir });
    // the name with its article, said after the level's phrases
    const named = NAMED[lang] || {};
    const unnamed = [...names].filter((n) => typeof named[n] !== 'string');
    if (unnamed.length) throw new Error(`tools/art/named.json has no ${lang} name for ${unnamed.join(', ')}`);
    const namedDir = path.join(ROOT, 'assets/audio/sfx', lang, 'named');
    for (const name of names) out.push({ lang, voice: VOICES[lang], id: clipId(name), text: named[name], dir: namedDir });
  }
  return out;
}

async function makeWords({ jobs = new Jobs(), scratch }) {
  // Required here: lib/audio requires this file for the same step.
  const { speech, readWav, writeWav, fixOggSerial } = require('./lib/audio');
  const SCRATCH = path.join(scratch, 'words');
  const names = new Set();
  for (const file of CATALOGUES) for (const n of objectNames(file)) names.add(n.trim().toLowerCase());
  // Every word of the words tables too: a level that a patch brings with one of them has its clip.
  for (const n of Object.keys(JSON.parse(fs.readFileSync(path.join(ROOT, 'assets/data/words/en.json'), 'utf8')))) names.add(n);
  const words = spokenWords([...names].sort());
  fs.mkdirSync(SCRATCH, { recursive: true });
  const work = words.map(async ({ lang, voice, id, text, dir }) => {
    fs.mkdirSync(dir, { recursive: true });
    // scratch files named by the output folder too: a language's word and name share an id
    const stem = `${lang}_${path.basename(dir)}_${id}`;
    const raw = path.join(SCRATCH, `${stem}.raw.wav`);
    const wav = path.join(SCRATCH, `${stem}.wav`);
    const out = path.join(dir, `${id}.ogg`);
    await jobs.run('espeak-ng', ['-v', voice, '-s', '135', '-p', '68', '-a', '160', '-w', raw, text]);
    writeWav(wav, speech(readWav(raw)));
    await jobs.run('sox', [wav, '-C', '3', out]);
    fixOggSerial(out);
  });
  await Promise.all(work);
  // Clips of words neither a level nor the tables know go.
  const keep = new Set([...names].map((w) => `${clipId(w)}.ogg`));
  for (const dir of new Set(words.map((w) => w.dir)))
    for (const f of fs.readdirSync(dir)) if (f.endsWith('.ogg') && !keep.has(f)) fs.unlinkSync(path.join(dir, f));
  console.log(`words: ${names.size} clips in each of ${new Set(words.map((w) => w.lang)).size} languages`);
}

module.exports = { makeWords };

if (require.main === module) {
  const args = process.argv.slice(2);
  const i = args.indexOf('--scratch');
  makeWords({ scratch: path.resolve(i >= 0 ? args[i + 1] : '/tmp/peeklet-art') }).catch((e) => { console.error(e.message); process.exit(1); });
}
