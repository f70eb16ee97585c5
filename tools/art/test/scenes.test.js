'use strict';
// Every level is a search: a foreground over its objects that hides some of each but never too
// much, decoys where the targets are, no look-alikes, nothing under the HUD or the bar. Measured
// again here from the generated pictures, not taken from the generator's word.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { alphaOf, visibility } = require('../lib/mask');
const { curveOf, MAX_DEPTH } = require('../lib/foreground');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const readJson = (p) => JSON.parse(fs.readFileSync(path.join(ROOT, p), 'utf8'));
const hogs = (release) => release.patches.flatMap((p) => p.hogs);
const MAX_UPPER_COVER = 0.05;

test('the visible share is measured from the masks, turned as the game turns the object', () => {
  // A 4 x 4 object, opaque on its top two rows, over a 4 x 4 layer whose bottom half is covered.
  const obj = { w: 4, h: 4, a: Buffer.from([255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0]) };
  const fg = { w: 4, h: 4, a: Buffer.from([0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255]) };
  const item = (r) => ({ x: 0, y: 0, w: 4, h: 4, r });
  assert.deepStrictEqual(visibility(obj, fg, item(0), 4, 4, 1), { visible: 1, upperCovered: 0 });
  // Upside down its opaque half lies on the covered rows.
  assert.deepStrictEqual(visibility(obj, fg, item(180), 4, 4, 1), { visible: 0, upperCovered: 1 });
  // A quarter turn counter-clockwise puts its top on the left: half of it covered.
  assert.strictEqual(visibility(obj, fg, item(90), 4, 4, 1).visible, 0.5);
  const none = { w: 4, h: 4, a: Buffer.alloc(16) };
  assert.strictEqual(visibility(obj, none, { ...item(0), x: 1 }, 4, 4, 1).visible, 1);
});

test('the difficulty curve starts easy and never hides more than the middle of a box', () => {
  assert.strictEqual(curveOf(0).minVisible, 0.9);
  for (let i = 1; i < 8; i++) {
    assert.ok(curveOf(i).minVisible <= curveOf(i - 1).minVisible, `level ${i + 1}`);
    assert.ok(curveOf(i).minVisible >= 0.6 && curveOf(i).depth[1] <= MAX_DEPTH, `level ${i + 1}`);
  }
  assert.ok(MAX_DEPTH < 0.5);
});

test('every level hides its objects behind a foreground within its band', () => {
  const builtIn = readJson('assets/data/patches/patches.json');
  const server = readJson('cdn/peeklet/patches/patches.json');
  const pool = readJson('assets/data/pools/backgrounds.json');
  const objects = {};
  const objectAlpha = (img) => (objects[img] = objects[img] || alphaOf(path.join(ROOT, 'assets/sprites/objects', `${img}.png`)));
  const fgs = {};
  let measured = 0;
  for (const hog of hogs(builtIn).concat(hogs(server))) {
    for (const gp of hog.games.flatMap((g) => g.gamePlays)) {
      for (const level of gp.levels) {
        const where = `${hog.id}/${gp.mode}/${level.name}`;
        assert.ok(level.fg, `${where}: no foreground`);
        const file = pool.sprites.includes(level.fg) ? `assets/${pool.resourcePath}/${level.fg}.png` : `cdn/peeklet/backgrounds/${level.fg}`;
        assert.ok(pool.sprites.includes(level.fg) || pool.urlSprites.includes(level.fg), `${where}: ${level.fg} is in no pool`);
        const fg = (fgs[file] = fgs[file] || alphaOf(path.join(ROOT, file)));
        assert.deepStrictEqual([fg.w, fg.h], [1920, 1080], file);
        const band = curveOf(Number(level.name.split('_').pop()) - 1).minVisible;
        for (const it of level.items) {
          const v = visibility(objectAlpha(it.img), fg, it);
          assert.ok(v.visible >= band - 0.005, `${where}: ${it.name} shows ${v.visible.toFixed(3)}, less than ${band}`);
          assert.ok(v.upperCovered <= MAX_UPPER_COVER, `${where}: the upper half of ${it.name} is ${v.upperCovered.toFixed(3)} hidden`);
          measured++;
        }
      }
    }
  }
  assert.ok(measured > 1000, `${measured} objects measured`);
});

test('the report: decoys where the targets are, no look-alikes, nothing under the HUD or the bar', () => {
  const rows = readJson('tools/art/contact/levels.json');
  assert.ok(rows.length >= 150, `${rows.length} level-modes`);
  for (const r of rows) {
    const where = `${r.level}/${r.mode}`;
    assert.ok(r.decoysInArea >= 15 && r.decoysInArea <= 25, `${where}: ${r.decoysInArea} decoys in the target area`);
    assert.strictEqual(r.lookalikes, 0, `${where}: look-alike pairs`);
    assert.strictEqual(r.under + r.decoysUnder + r.foregroundUnder, 0, `${where}: under the HUD or the bar`);
    assert.strictEqual(r.buildingsOff, 0, `${where}: buildings off the ground`);
    assert.strictEqual(r.underCorners, 0, `${where}: scenery under the HUD's corner buttons`);
    assert.strictEqual(r.inWater, 0, `${where}: things standing in water that are no water things`);
    assert.strictEqual(r.inSky, 0, `${where}: things standing in the sky that do not fly`);
    assert.ok(r.visible.length === r.objects && r.visible.every((v) => v.visible >= r.allowedVisible - 0.005), where);
  }
  // The first level of a pack is the easiest: its decoys fewest, its objects the most visible.
  const first = rows.filter((r) => r.level.endsWith('_1')), later = rows.filter((r) => /_[45]$/.test(r.level));
  const mean = (list, f) => list.reduce((a, r) => a + f(r), 0) / list.length;
  assert.ok(mean(first, (r) => r.decoysInArea) < mean(later, (r) => r.decoysInArea));
  const seen = (r) => mean(r.visible, (v) => v.visible);
  assert.ok(mean(first, seen) > mean(later, seen) + 0.05, `${mean(first, seen)} vs ${mean(later, seen)}`);
});

test('every level shows what its title promises', () => {
  const { promises } = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'recipe.json'), 'utf8'));
  const said = (title, key) => new RegExp(`\\b${key}\\b`).test(title.toLowerCase());
  for (const r of readJson('tools/art/contact/levels.json')) {
    const keys = Object.keys(promises).filter((k) => said(r.title, k));
    assert.ok(keys.length, `${r.level} "${r.title}": no promise for its title in the recipe`);
    for (const k of keys) assert.ok(promises[k].some((p) => r.drawn.includes(p)), `${r.level} "${r.title}": ${k} needs one of ${promises[k]}`);
  }
});

test('every level of a pack is a place of its own: its time of day or tint, features and scenery', () => {
  const byPack = {};
  for (const r of readJson('tools/art/contact/levels.json')) {
    const pack = r.level.replace(/_\d+$/, '');
    (byPack[pack] = byPack[pack] || new Map()).set(r.level, r.place);
  }
  for (const places of Object.values(byPack)) {
    const seen = new Map();
    for (const [level, place] of places) {
      assert.ok(!seen.has(place), `${level} looks like ${seen.get(place)}: ${place}`);
      seen.set(place, level);
    }
  }
});
