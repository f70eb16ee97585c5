// The browser's HTTP client against a content host that fails: no server, a missing file, a body
// that stalls, a body that is not JSON, a body larger than the game takes, a promo picture that is
// not one. Each time the game says why in its log and plays its built-in content. Then the asset
// packages failing on their way.
//   node tests/web/http.mjs PAGE_URL PEEKLET_CDN CDN_ROOT
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, pageReady, send, waitFor } from './lib.mjs';

const [url, cdnProgram, cdnRoot] = process.argv.slice(2);
if (!cdnRoot) throw new Error('usage: http.mjs PAGE_URL PEEKLET_CDN CDN_ROOT');

// peeklet-cdn on a free port with these options; resolves to its process and address
function startCdn(root, options) {
  return new Promise((resolve, reject) => {
    const child = spawn(cdnProgram, ['--root', root, '--port', '0', '--allow-origin', '*', '--quiet', ...options]);
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/serving .* at (http:\/\/[^ ]+)\/\n/);
      if (m) resolve({ child, url: m[1] });
    });
    child.on('exit', (code) => reject(new Error(`peeklet-cdn exited (${code}): ${out}`)));
  });
}

const empty = mkdtempSync(join(tmpdir(), 'peeklet-web-empty-'));
// a patch file past the cap the game sets on it (4 MiB)
const huge = mkdtempSync(join(tmpdir(), 'peeklet-web-huge-'));
mkdirSync(join(huge, 'peeklet/patches'), { recursive: true });
writeFileSync(join(huge, 'peeklet/patches/patches.json'), Buffer.alloc(5 << 20, ' '));
const cases = [
  { name: 'no server', root: null, args: [], says: 'no patch file (no answer from the server' },
  { name: 'missing file', root: empty, args: [], says: 'no patch file (HTTP 404)' },
  { name: 'stalled body', root: cdnRoot, args: ['--stall', '*/patches/*'], game: ['--http-stall', '1'], says: 'no patch file (stalled: no data for 1 s)' },
  { name: 'not JSON', root: cdnRoot, args: ['--garbage', '*/patches/*'], says: 'no patch file (body is not a valid document' },
  { name: 'picture that is not one', root: cdnRoot, args: ['--garbage', '*/imgs/*'], says: 'not a picture the game decodes' },
  { name: 'body too large', root: huge, args: [], says: `no patch file (body larger than ${4 << 20} bytes)` },
];

const browser = await launch();
let failed = 0;
for (const c of cases) {
  let server = null;
  try {
    server = c.root ? await startCdn(c.root, c.args) : null;
    const content = server ? `${server.url}/` : 'http://127.0.0.1:9/';
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const args = ['--content-url', content, ...(c.game || [])];
    await page.route('**/settings.js', (route) =>
      route.fulfill({ contentType: 'text/javascript', body: `var PeekletSettings = { arguments: ${JSON.stringify(args)} };` }));
    await page.goto(`${url}?automation`);
    await pageReady(page);
    const line = await waitFor(page, { cmd: 'log', lines: 500 }, (a) => a.lines.some((l) => l.text.includes(c.says)), `"${c.says}" in the log`, 30);
    const said = line.lines.find((l) => l.text.includes(c.says)).text;
    const state = await waitFor(page, { cmd: 'state' }, (s) => s.scene === 'Menu' && s.content.hasInit, 'the built-in content');
    void state;
    console.log(`  ${c.name}: ${said}`);
    await context.close();
  } catch (e) {
    ++failed;
    console.log(`FAILED ${c.name}: ${e.message}`);
  } finally {
    if (server) server.child.kill();
  }
}
// the shared package and the pack's own fail twice on their way: the game tries again and a
// level still opens
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  let refused = 0, packRefused = 0;
  await page.route('**/peeklet-common.data', (route) => (refused++ < 2 ? route.abort() : route.continue()));
  await page.route('**/peeklet-pack-park.data', (route) => (packRefused++ < 2 ? route.abort() : route.continue()));
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, (s) => s.scene === 'Menu' && s.content.hasInit, 'the main menu');
  await send(page, { cmd: 'select', pack: 'park', gameplay: 'picture', level: 0 });
  await waitFor(page, { cmd: 'state' }, (s) => s.scene === 'GameHiddenObjects' && s.level && s.level.playable && !s.showing.sceneChange, 'the level', 60);
  console.log(`  shared and pack packages refused 2 times each: loaded on a later try, the level opened`);
  if (refused < 3) throw new Error(`the shared package was asked for ${refused} times`);
  if (packRefused < 3) throw new Error(`the pack's package was asked for ${packRefused} times`);
  await context.close();
} catch (e) {
  ++failed;
  console.log(`FAILED packs on a bad connection: ${e.message}`);
}
await browser.close();
for (const dir of [empty, huge]) rmSync(dir, { recursive: true, force: true });
process.exit(failed ? 1 : 0);
