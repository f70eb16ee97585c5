// Measures the browser build in headless Chromium (figures for bench/README.md):
//   - a cold page load (empty cache) to the first main-menu frame that takes taps, and the bytes
//     received before it (as sent, and as a gzip-compressing host would send them);
//   - frames per second on the main menu and in a level at 1920x1080;
//   - the wasm heap after 20 levels won one after another.
//   node tests/web/bench.mjs PAGE_URL SITE_DIR
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, pageReady, send, waitFor } from './lib.mjs';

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
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu', 60);
  const ms = Date.now() - t0;
  let sent = 0, gzipped = 0;
  const files = [];
  for (const [id, bytes] of received) {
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
  console.log(`bytes before it: ${mb(sent)} MB as sent, ${mb(gzipped)} MB gzip-compressed (${received.size} responses)`);
  for (const f of files.sort()) console.log(`  ${f}`);
  await context.close();
}

async function fps(page, seconds) {
  const a = await send(page, { cmd: 'step', frames: 0 });
  const t = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const b = await send(page, { cmd: 'step', frames: 0 });
  return ((b.frame - a.frame) * 1000) / (Date.now() - t);
}

// frame rate and memory at 1920x1080
{
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu', 60);
  console.log(`main menu at 1920x1080: ${(await fps(page, 5)).toFixed(1)} fps`);

  const packs = ['park', 'kitchen', 'toyroom', 'beach', 'farm'];
  let levels = 0;
  for (let i = 0; levels < 20 && i < 60; ++i) {
    const pack = packs[i % packs.length];
    try {
      await send(page, { cmd: 'select', pack, gameplay: 'picture', level: Math.floor(i / packs.length) });
    } catch (e) {
      continue;  // no such pack or level in this catalogue
    }
    await waitFor(page, { cmd: 'state' }, (s) => settled('GameHiddenObjects')(s) && s.level && s.level.playable, `level ${levels + 1}`, 60);
    if (levels === 0) console.log(`level at 1920x1080: ${(await fps(page, 5)).toFixed(1)} fps`);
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
  const m = (await send(page, { cmd: 'state' })).memory;
  console.log(`after ${levels} levels: wasm heap ${mb(m.reserved)} MB, allocated ${mb(m.allocated)} MB`);
  await context.close();
}
await browser.close();
