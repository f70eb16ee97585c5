// Measures the browser build in headless Chromium (figures for bench/README.md):
//   - a cold page load (empty cache) to the first main-menu frame that takes taps, and the bytes
//     received before it (as sent, and as a gzip-compressing host would send them);
//   - frames per second on the main menu and in a level at 1920x1080, with the CPU time each frame
//     costs Chromium's processes: the GPU process (SwiftShader draws there, on many threads, so it
//     can exceed the frame's wall time) and the page's renderer process (the game's wasm); and
//     the same for the floor (floor.html: only the level's full-screen pictures, plain WebGL);
//   - the bytes received in the first minute in English (no other language's voices), and the time
//     the page's switch to German takes to its main menu with the German voices in, and a pack
//     opened after the grown-ups' switch to French (its pictures and the voices fetched meanwhile);
//   - the time from selecting a level to playing it, for a pack opened the first time (its
//     package fetched) and for a pack already here;
//   - the wasm heap after 20 levels won one after another.
//   node tests/web/bench.mjs PAGE_URL SITE_DIR
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chooseLanguage, launch, pageReady, send, waitFor } from './lib.mjs';

const [url, site] = process.argv.slice(2);
if (!url || !site) throw new Error('usage: bench.mjs PAGE_URL SITE_DIR');
const settled = (scene) => (s) => s.scene === scene && s.content.hasInit && !s.showing.sceneChange && !s.showing.busy;
const mb = (n) => (n / 1e6).toFixed(2);

const browser = await launch();

// cold load: a fresh context has an empty cache and no saved data
{
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map();
  const received = new Map();
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => received.set(e.requestId, e.encodedDataLength));
  const t0 = Date.now();
  await page.goto(`${url}?automation&language=en`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu', 60);
  const ms = Date.now() - t0;
  const before = new Map(received);
  let sent = 0, gzipped = 0;
  const files = [];
  for (const [id, bytes] of before) {
    const u = urls.get(id) || '';
    sent += bytes;
    const name = u.startsWith(url.replace(/index\.html$/, '')) ? u.split('/').pop().split('?')[0] : null;
    let z = bytes;
    if (name) {
      try {
        z = gzipSync(readFileSync(join(site, name)), { level: 6 }).length;
      } catch {}
    }
    gzipped += Math.min(z, bytes);
    files.push(`${u.replace(/^https?:\/\/[^/]+/, '')} ${bytes}`);
  }
  console.log(`cold load to the first interactive main-menu frame: ${ms} ms`);
  console.log(`bytes before it: ${mb(sent)} MB as sent, ${mb(gzipped)} MB gzip-compressed (${before.size} responses)`);
  for (const f of files.sort()) console.log(`  ${f}`);
  // the rest of the first minute on the main menu, in English
  await page.waitForTimeout(Math.max(0, 60000 - (Date.now() - t0)));
  let minute = 0;
  const voices = [];
  for (const [id, bytes] of received) {
    minute += bytes;
    if (/peeklet-voices-/.test(urls.get(id) || '')) voices.push(urls.get(id));
  }
  console.log(`bytes received in the first minute in English: ${mb(minute)} MB as sent (${received.size} responses; voices: ${voices.join(', ') || 'none'})`);
  // the page's language switch: the German main menu with its voices in
  const t1 = Date.now();
  received.clear();
  await page.goto(`${url}?automation&language=de`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, (s) => settled('Menu')(s) && s.language === 'de', 'the German main menu', 60);
  await page.waitForFunction(() => Module.peekletAssetsPending() === 0, null, { timeout: 60000 });
  let switched = 0;
  for (const bytes of received.values()) switched += bytes;
  console.log(`switch to German (page reload, other packages cached) to its main menu with its voices in: ${Date.now() - t1} ms, ${mb(switched)} MB received`);
  // the grown-ups' switch to French, then a pack's first level: the pack's pictures and the French
  // voices are fetched behind the scene loader's curtain
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, (s) => settled('Menu')(s) && s.language === 'en', 'the main menu', 60);
  await chooseLanguage(page, 'Français');
  const t2 = Date.now();
  await send(page, { cmd: 'select', pack: 'park', gameplay: 'picture', level: 0 });
  await waitFor(page, { cmd: 'state' }, (s) => settled('GameHiddenObjects')(s) && s.level && s.level.playable && s.language === 'fr', 'the French level', 60);
  const french = await page.evaluate(() => FS.analyzePath('/assets/audio/sfx/fr').exists);
  console.log(`the grown-ups' switch to French, then a pack opened the first time: its first level playable ${Date.now() - t2} ms after the selection (French voices ${french ? 'in' : 'missing'})`);
  await context.close();
}

// CPU seconds used so far by the Chromium processes under this script, by type (gpu-process,
// renderer, browser).
function cpuSeconds(rootPid) {
  const parent = new Map(), type = new Map();
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      parent.set(pid, stat[1]);
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      type.set(pid, { kind: (cmd.match(/--type=([a-z-]+)/) || [, 'browser'])[1], s: (Number(stat[11]) + Number(stat[12])) / 100 });
    } catch {}
  }
  const out = {};
  for (const [pid, t] of type) {
    if (pid === String(rootPid)) continue;
    let p = pid;
    while (p && p !== String(rootPid)) p = parent.get(p);
    if (p) out[t.kind] = (out[t.kind] || 0) + t.s;
  }
  return out;
}

// Frames per second of the page over a few seconds, with the CPU milliseconds each frame cost the
// GPU process and the renderer process. frames() counts the page's frames.
async function rate(page, frames, seconds = 5) {
  const pid = process.pid;  // Chromium runs under this script
  const a = await frames(), ca = cpuSeconds(pid), t = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const b = await frames(), cb = cpuSeconds(pid);
  const n = b - a;
  const ms = (kind) => (((cb[kind] || 0) - (ca[kind] || 0)) * 1000 / n).toFixed(1);
  return `${((n * 1000) / (Date.now() - t)).toFixed(1)} fps (CPU per frame: GPU process ${ms('gpu-process')} ms, renderer ${ms('renderer')} ms)`;
}
const fps = (page, seconds) => rate(page, async () => (await send(page, { cmd: 'step', frames: 0 })).frame, seconds);

// The floor of a level's frame: floor.html drawing its full-screen pictures only, at 1920x1080.
async function floor(layers) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const html = readFileSync(new URL('./floor.html', import.meta.url));
  await page.route('**/floor.html*', (r) => r.fulfill({ body: html, contentType: 'text/html' }));
  await page.goto(`${url.replace(/index\.html$/, '')}floor.html?layers=${layers}`);
  await page.waitForFunction(() => window.frames > 0);
  const r = await rate(page, () => page.evaluate(() => window.frames));
  await context.close();
  return r;
}

// frame rate and memory at 1920x1080
{
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu', 60);
  console.log(`main menu at 1920x1080: ${await fps(page, 5)}`);

  const packs = ['park', 'kitchen', 'toyroom', 'beach', 'farm'];
  let levels = 0;
  const opening = [], again = [];  // ms from the selection to the playable level
  for (let i = 0; levels < 20 && i < 60; ++i) {
    const pack = packs[i % packs.length];
    const t = Date.now();
    try {
      await send(page, { cmd: 'select', pack, gameplay: 'picture', level: Math.floor(i / packs.length) });
    } catch (e) {
      continue;  // no such pack or level in this catalogue
    }
    await waitFor(page, { cmd: 'state' }, (s) => settled('GameHiddenObjects')(s) && s.level && s.level.playable, `level ${levels + 1}`, 60);
    (i < packs.length ? opening : again).push(Date.now() - t);
    if (levels === 0) console.log(`level at 1920x1080: ${await fps(page, 5)}`);
    for (let round = 0; round < 100; ++round) {
      const s = await send(page, { cmd: 'state' });
      if (s.level.over) break;
      const objects = (await send(page, { cmd: 'objects' })).objects.filter((o) => o.kind === 'hiddenObject' && o.visible && o.x !== undefined);
      if (!objects.length) break;
      await send(page, { cmd: 'tap', x: objects[0].x, y: objects[0].y });
      await page.waitForTimeout(30);
    }
    await waitFor(page, { cmd: 'state' }, (s) => s.level && s.level.over, `level ${levels + 1} over`, 30);
    ++levels;
  }
  const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
  console.log(`opening a pack (its pictures fetched) to its playable first level: median ${median(opening)} ms of ${opening.length} (${opening.join(', ')})`);
  console.log(`a level of a pack already here: median ${median(again)} ms of ${again.length}`);
  const m = (await send(page, { cmd: 'state' })).memory;
  console.log(`after ${levels} levels: wasm heap ${mb(m.reserved)} MB, allocated ${mb(m.allocated)} MB`);
  await context.close();
}
console.log(`floor, one opaque picture: ${await floor(1)}`);
console.log(`floor, an opaque and a blended picture: ${await floor(2)}`);
await browser.close();
