'use strict';
// Placement rules, and the generated files as the game will read them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { Rng } = require('../lib/rng');
const { itemFor, checkItems, withSafeArea } = require('../lib/place');
const { placeThings, overlapsBox } = require('../lib/layout');
const { inZone } = require('../lib/zones');
const { lookalikeTable, deltaE } = require('../lib/look');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const recipe = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'recipe.json'), 'utf8'));
const layer = withSafeArea(recipe.layer);
const readJson = (p) => JSON.parse(fs.readFileSync(path.join(ROOT, p), 'utf8'));
const exists = (p) => fs.existsSync(path.join(ROOT, p));

test('forked generators do not depend on each other', () => {
  const a = new Rng(5), b = new Rng(5);
  const x = a.fork('park_1'), y = b.fork('park_1');
  b.fork('kitchen_1').next();
  assert.deepStrictEqual([x.next(), x.next()], [y.next(), y.next()]);
  assert.notStrictEqual(new Rng(5).fork('a').next(), new Rng(5).fork('b').next());
});

test('checkItems finds each kind of bad placement', () => {
  const ok = { x: 0, y: 0, w: 150, h: 150, r: 10, name: 'apple', img: 'apple' };
  const cases = [
    { items: [ok], problem: null },
    { items: [ok, { ...ok, name: 'pear', x: 60 }], problem: /overlap/ },
    { items: [{ ...ok, w: 120, h: 120 }], problem: /smaller/ },
    { items: [{ ...ok, w: 190, h: 190 }], problem: /larger/ },
    { items: [{ ...ok, r: -40 }], problem: /turned/ },
    { items: [{ ...ok, x: 700 }], problem: /safe area/ },                 // right edge at 4:3
    { items: [{ ...ok, y: -300, r: 25 }], problem: /safe area/ },         // into the bar
    { items: [{ ...ok, y: -248 }], problem: /safe area/ },                // within the clearance above the bar
    { items: [{ ...ok, y: 395 }], problem: /safe area/ },                 // under the top strip
  ];
  for (const c of cases) {
    const problems = checkItems(c.items, layer);
    if (c.problem) assert.ok(problems.some((p) => c.problem.test(p)), `${JSON.stringify(c.items)}: ${problems}`);
    else assert.deepStrictEqual(problems, []);
  }
});

test('placed things keep to their zones, apart, off scenery, drawn buildings and backdrops of their colour', () => {
  const zones = { sky: { y0: 0, y1: 360 }, shelves: { lines: [700] } };
  const scenery = [{ px: 960, py: 300, body: 120 }];
  const barn = { px: 1450, py: 260, rx: 160, ry: 110 };
  // Left half of the picture is as red as the apple: nothing red may go there.
  const backdrop = (px) => (px < 960 ? [220, 40, 40] : [120, 200, 255]);
  const colourOf = (icon) => (icon === 'red' ? [220, 40, 40] : [250, 220, 60]);
  for (let seed = 1; seed <= 10; seed++) {
    const kinds = [{ name: 'apple', icons: ['red'], zones: ['sky', 'shelves'] }, { name: 'sun', icons: ['yellow'], zones: ['sky'] }];
    let k = 0;
    const placed = placeThings(new Rng(seed), {
      next: () => kinds[k++ % 2], count: 10, bounds: layer.safe, zones, sizeRange: layer.objectSize, maxTurn: layer.maxRotation,
      gap: layer.gap, taken: [barn], scenery, backdrop, colourOf,
    });
    assert.ok(placed.length >= 6, `seed ${seed}: ${placed.length} placed`);
    const items = placed.map((p, i) => itemFor(p, layer, `${p.name}${i}`, 'x', i % 2 ? layer.maxRotation : -layer.maxRotation));
    assert.deepStrictEqual(checkItems(items, layer), [], `seed ${seed}`);
    for (const p of placed) {
      assert.ok(p.zones.includes(p.zone) && inZone(zones[p.zone], p.py, p.size), `seed ${seed}: ${p.name} at ${p.py} not in ${p.zone}`);
      assert.ok(Math.hypot(p.px - 960, p.py - 300) >= 120 + p.size / 2, `seed ${seed}: ${p.name} on scenery`);
      assert.ok(!overlapsBox(barn, p.px, p.py, p.r), `seed ${seed}: ${p.name} on the barn`);
      assert.ok(deltaE(colourOf(p.icons[0]), backdrop(p.px)) >= 25, `seed ${seed}: ${p.name} on its own colour`);
    }
  }
});

test('look-alikes hold both ways, whichever side of the table names them', () => {
  const objects = { tomato: { pictures: [{ icon: 'tomato' }] }, apple: { pictures: [{ icon: 'red-apple' }, { icon: 'green-apple' }] },
    pear: { pictures: [{ icon: 'pear' }] } };
  const near = lookalikeTable(objects, { tomato: ['red-apple'] });
  assert.ok(near('tomato').has('red-apple'));
  assert.ok(near('apple').has('tomato'));
  assert.ok(!near('apple').has('pear') && near('pear').size === 1);
  assert.throws(() => lookalikeTable(objects, { plum: ['pear'] }), /no object plum/);
});

// --- the generated content --------------------------------------------------------------------
const builtIn = readJson('assets/data/patches/patches.json');
const server = readJson('cdn/peeklet/patches/patches.json');
const bgPool = readJson('assets/data/pools/backgrounds.json');
const thumbPool = readJson('assets/data/pools/thumbnails.json');
const objPool = readJson('assets/data/pools/hiddenobjects.json');
const hogs = (release) => release.patches.flatMap((p) => p.hogs);

test('every level of both catalogues is playable and well placed', () => {
  const pictures = new Map(objPool.sprites.map((s) => [s.name, s.sprites]));
  const folder = objPool.filePaths[0].resourcePath;
  const bgFolder = bgPool.resourcePath.split('/').pop();
  for (const hog of hogs(builtIn).concat(hogs(server))) {
    for (const game of hog.games) {
      for (const gp of game.gamePlays) {
        for (const level of gp.levels) {
          const where = `${hog.id}/${game.mode}/${gp.mode}/${level.name}`;
          assert.ok(level.items.length >= 8 && level.items.length <= 12, `${where}: ${level.items.length} objects`);
          assert.deepStrictEqual(checkItems(level.items, layer), [], where);
          const upright = level.items.filter((it) => recipe.upright.includes(it.name));
          assert.deepStrictEqual(checkItems(upright, layer, layer.objectSize[0], layer.uprightRotation), [], `${where}: upright things`);
          for (const it of level.items) {
            assert.ok((pictures.get(it.name) || []).includes(it.img), `${where}: ${it.name}/${it.img} not in the pool`);
            assert.ok(exists(`assets/${folder}/${it.img}.png`), `${where}: no picture ${it.img}`);
          }
          if (bgPool.sprites.includes(level.bg)) assert.ok(exists(`assets/${bgPool.resourcePath}/${level.bg}.jpg`), where);
          else {
            assert.ok(bgPool.urlSprites.includes(level.bg), `${where}: ${level.bg} is in no pool`);
            assert.ok(exists(`cdn/peeklet/${bgFolder}/${level.bg}`), `${where}: ${level.bg} not on the server`);
          }
          assert.ok(exists(`assets/sprites/scene_banners/${level.name}.png`), `${where}: no banner`);
        }
      }
    }
    const t = hog.thumbnail;
    assert.ok(thumbPool.sprites.includes(t) ? exists(`assets/${thumbPool.resourcePath}/${t}.png`)
      : thumbPool.urlSprites.includes(t) && exists(`cdn/peeklet/thumbnails/${t}.jpg`), `${hog.id}: thumbnail ${t}`);
  }
});

test('the menus find what they look for', () => {
  const all = hogs(builtIn);
  const byId = (id) => all.find((h) => h.id === id);
  const cats = builtIn.patches.flatMap((p) => p.categories).map((c) => c.id);
  for (const id of ['normal', 'bonus', 'traditional']) assert.ok(cats.includes(id), `category ${id}`);
  assert.ok(all.filter((h) => h.category === 'traditional').length >= 5, 'packs of the dynamic list');
  assert.ok(byId('traditional'), 'the timed pack');
  for (const h of all.filter((x) => x.category === 'traditional')) {
    const game = h.games.find((g) => g.mode === 'normal');
    const counts = ['word', 'picture', 'collector', 'challenge'].map((m) => game.gamePlays.find((g) => g.mode === m).levels.length);
    assert.ok(counts.every((c) => c === counts[0] && c >= 5), `${h.id}: ${counts}`);
  }
  const bonus = all.find((h) => h.category === 'bonus');
  const levels = bonus.games.find((g) => g.mode === 'bonus').gamePlays.find((g) => g.mode === 'bonus').levels;
  assert.strictEqual(levels.length % 4, 0, 'bonus pages are whole');
  levels.forEach((l) => assert.ok(exists(`assets/sprites/bonus_thumbnails/${l.name}.png`), l.name));
  assert.strictEqual(readJson('assets/data/modelmapping.json').localCategories[0].id, 'traditional');
  // The server's patch adds a pack and grows an existing gameplay mode.
  const ext = hogs(server).find((h) => byId(h.id));
  assert.ok(hogs(server).some((h) => !byId(h.id)), 'a new pack');
  const grown = ext.games[0].gamePlays.find((g) => g.mode === 'picture');
  assert.ok(grown.levels.length > byId(ext.id).games[0].gamePlays.find((g) => g.mode === 'picture').levels.length);
});

test('every sound id the game plays exists, every music track and the splat pictures', () => {
  const ids = ['tap', 'zoom', 'hint', 'wrong', 'correct', 'ding', 'item_found1', 'item_found2', 'item_found3',
    'item_found4', 'tap_button_play', 'smarty_party', 'bonus_game', 'btn_play_mini', 'good_job', 'awesome',
    'fantastic', 'super_job', 'congratulations', 'uh_oh', 'uh_oh_tapxorhome', 'grownups_only', 'win', 'lose',
    'tip_magnify', 'tip_picture_item', 'tip_hint', 'splat', 'splat_bonus'];
  for (const id of ids) assert.ok(exists(`assets/audio/sfx/${id}.ogg`), id);
  for (const list of readJson('assets/data/playlists.json')) {
    for (const t of list.bgms) assert.ok(exists(`assets/audio/bgm/${t.name}.ogg`), t.name);
  }
  for (const o of readJson('assets/data/arcade/splat_objects.json')) {
    assert.ok(exists(`assets/${o.sprite}.png`), o.sprite);
    assert.ok(exists(`assets/audio/sfx/${o.hitSfx}.ogg`), o.hitSfx);
  }
});

test('level pictures stay under 600 KB and the promo pictures are on the server', () => {
  for (const dir of ['assets/sprites/backgrounds', 'cdn/peeklet/backgrounds']) {
    for (const f of fs.readdirSync(path.join(ROOT, dir))) {
      assert.ok(fs.statSync(path.join(ROOT, dir, f)).size < 600 * 1024, `${dir}/${f}`);
    }
  }
  const cp = readJson('cdn/promo/peeklet/cp.json');
  // No web address: pictures are found beside the catalogue on whichever server serves it.
  assert.strictEqual(cp.baseUrl, '');
  for (const u of cp.groups.flatMap((g) => g.units)) {
    for (const im of u.images) assert.ok(exists(`cdn/promo/peeklet/${im.id}`), im.id);
  }
});
