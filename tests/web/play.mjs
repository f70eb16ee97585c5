// Plays the browser build in headless Chromium with emulated touch, at a phone's and a tablet's
// shape: main menu (its sound on with the first tap), a pack, a card, every hidden object (the page
// hidden and shown again as the last one is found), the end screen, Next; then reloads the page and
// finds the level's sticker kept. Every step writes a screenshot, checked not blank.
//   node tests/web/play.mjs PAGE_URL OUT_DIR [shape...]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { assertNotBlank, launch, pageReady, send, shapes, tap, tapPath, waitFor } from './lib.mjs';

const [url, out = 'build/web-test/shots', ...only] = process.argv.slice(2);
if (!url) throw new Error('usage: play.mjs PAGE_URL OUT_DIR [shape...]');
mkdirSync(out, { recursive: true });

const settled = (scene) => (s) => s.scene === scene && s.content.hasInit && !s.showing.sceneChange && !s.showing.busy;

async function shot(page, shape, step) {
  await page.waitForTimeout(300);  // a few frames after the last change
  const png = await page.screenshot();
  const file = join(out, `${shape}-${step}.png`);
  writeFileSync(file, png);
  const s = assertNotBlank(png, file);
  console.log(`  ${step}: ${file} (${s.width}x${s.height}, ${s.colours} colours)`);
}

async function objectsOf(page, kind) {
  const answer = await send(page, { cmd: 'objects' });
  return answer.objects.filter((o) => o.kind === kind);
}

// Installed in the page: window.peekletSetHidden(true) makes the page report itself hidden and
// raises the event, as the browser does for a tab sent to the background; false shows it again.
function hidingInPage() {
  window.peekletSetHidden = (hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  };
}

// The last object found through the game's own tap, frames stepped until the win queues its
// saves, and the page hidden at once: the saves are written and copied without another frame, no
// frame runs and the sound stops while it is hidden; shown again, the game plays on.
async function lastObjectWhileHiding(page, object, audio) {
  const queued = await page.evaluate((o) => {
    const run = (c) => JSON.parse(Module.peekletCommand(JSON.stringify(c)));
    run({ cmd: 'tap', x: o.x, y: o.y });
    for (let i = 0; i < 600; ++i) {
      const files = run({ cmd: 'state' }).files;
      if (files.pending > 0) break;
      run({ cmd: 'step', frames: 1 });
    }
    const pending = run({ cmd: 'state' }).files.pending;
    const copies = Module.peekletPersisted;
    window.peekletSetHidden(true);
    return { pending, copies, after: run({ cmd: 'state' }).files.pending };
  }, object);
  if (queued.pending === 0) throw new Error('the win queued no save');
  if (queued.after !== 0) throw new Error(`${queued.after} saves still queued once the page is hidden`);
  await page.waitForFunction((n) => Module.peekletPersisted > n && !Module.peekletPersistBusy(), queued.copies, { timeout: 10000 });
  const frame = () => send(page, { cmd: 'step', frames: 0 }).then((a) => a.frame);
  const hiddenAt = await frame();
  await page.waitForTimeout(500);
  const hiddenLater = await frame();
  if (hiddenLater !== hiddenAt) throw new Error(`${hiddenLater - hiddenAt} frames ran while the page was hidden`);
  const sound = await audio();
  if (sound !== 'suspended') throw new Error(`the sound is ${sound} while the page is hidden`);
  await page.evaluate(() => window.peekletSetHidden(false));
  await waitFor(page, { cmd: 'step', frames: 0 }, (a) => a.frame > hiddenLater + 10, 'frames after the page is shown', 10);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
  console.log(`  hidden: ${queued.pending} save(s) written at once, no frame for 500 ms, sound ${sound}; shown: plays on`);
}

async function playShape(browser, name) {
  console.log(`${name}: ${shapes[name].viewport.width}x${shapes[name].viewport.height} at ${shapes[name].deviceScaleFactor}x`);
  const context = await browser.newContext(shapes[name]);
  await context.addInitScript(hidingInPage);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu');
  await shot(page, name, '1-menu');

  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  // a phone's browser keeps the page's sound off until it is touched; headless Chromium does not,
  // so the page's audio context is put in that state here, and the first tap must turn it on
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const audioBefore = await audio();
  await tapPath(page, 'Canvas/Screens/Screen_main/Buttons/BtnPlay');
  await waitFor(page, { cmd: 'state' }, settled('MenuHiddenObjects'), 'the level menu');
  const audioAfter = await audio();
  console.log(`  audio: ${audioBefore} before the first tap, ${audioAfter} after it`);
  if (audioBefore !== 'suspended') throw new Error(`audio is ${audioBefore} before the first tap`);
  if (audioAfter !== 'running') throw new Error(`audio is ${audioAfter} after the first tap`);
  const packs = await waitFor(page, { cmd: 'objects' }, (a) => a.objects.some((o) => o.kind === 'pack' && o.x !== undefined), 'pack cards');
  await shot(page, name, '2-packs');
  const pack = packs.objects.find((o) => o.kind === 'pack' && o.x !== undefined);
  await tap(page, pack.x, pack.y);
  const cards = await waitFor(page, { cmd: 'objects' }, (a) => a.objects.some((o) => o.kind === 'gameplay' && o.x !== undefined), `the cards of pack ${pack.id}`);
  await shot(page, name, '3-cards');
  const card = cards.objects.find((o) => o.kind === 'gameplay' && o.x !== undefined);
  await tap(page, card.x, card.y);
  const level = await waitFor(page, { cmd: 'state' }, (s) => settled('GameHiddenObjects')(s) && s.level && s.level.playable, 'the level');
  console.log(`  level ${level.level.name}: ${level.level.total} objects (${pack.id}, ${card.id})`);
  await shot(page, name, '4-level');

  // every object, at the point the game says a tap reaches it
  for (let round = 0; round < 200; ++round) {
    const state = await send(page, { cmd: 'state' });
    if (state.level.over) break;
    const hidden = (await objectsOf(page, 'hiddenObject')).filter((o) => o.visible && o.x !== undefined);
    if (hidden.length === 0) throw new Error(`no object to tap, ${state.level.found} of ${state.level.total} found`);
    if (state.level.total - state.level.found === 1) {
      await lastObjectWhileHiding(page, hidden[0], audio);
      continue;
    }
    const before = state.level.found;
    await tap(page, hidden[0].x, hidden[0].y);
    await waitFor(page, { cmd: 'state' }, (s) => s.level.found > before || s.level.over, `object ${hidden[0].name} found`, 10);
    if (before === 0) await shot(page, name, '5-first-found');
  }
  const won = await waitFor(page, { cmd: 'find', path: 'Canvas/Screens/Screen_end/Box/Buttons/BtnNext' }, (a) => a.found && a.object.active, 'the end screen');
  const state = await send(page, { cmd: 'state' });
  if (!state.level.won) throw new Error('the level ended without a win');
  await page.waitForTimeout(1500);  // the end screen's entrance
  await shot(page, name, '6-end');
  void won;

  await tapPath(page, 'Canvas/Screens/Screen_end/Box/Buttons/BtnNext');
  const next = await waitFor(page, { cmd: 'state' }, (s) => settled('GameHiddenObjects')(s) && s.level && s.level.playable && s.level.found === 0 && s.level.name !== level.level.name, 'the next level');
  console.log(`  next: ${next.level.name}`);
  await shot(page, name, '7-next');

  // progress on IndexedDB: every write finished and copied, then a reload
  const stickers = state.stickers.length;
  await waitFor(page, { cmd: 'state' }, (s) => s.files.pending === 0, 'the saves');
  await page.waitForFunction(() => !Module.peekletPersistBusy(), null, { timeout: 10000 });
  await page.reload();
  await pageReady(page);
  const after = await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu after a reload');
  if (after.stickers.length !== stickers || stickers === 0)
    throw new Error(`after the reload ${after.stickers.length} stickers, before ${stickers}`);
  console.log(`  reload: ${after.stickers.length} sticker(s) kept`);
  await shot(page, name, '8-reloaded');
  if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
  await context.close();
}

const browser = await launch();
let failed = 0;
for (const name of only.length ? only : Object.keys(shapes)) {
  try {
    await playShape(browser, name);
  } catch (e) {
    ++failed;
    console.log(`FAILED ${name}: ${e.message}`);
  }
}
await browser.close();
process.exit(failed ? 1 : 0);
