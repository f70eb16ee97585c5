// The languages' voices in the browser: in English no other language's voices are fetched, before
// the first frame or after; a package the build no longer makes, left in the browser's cache, is
// removed at start; the page's language switch fetches that language's voices and a level speaks
// them; with its voices refused, a level in that language still speaks (English's clips, as for a
// clip the language lacks) and is won.
//   node tests/web/voices.mjs PAGE_URL
import { chooseLanguage, launch, pageReady, send, waitFor } from './lib.mjs';

const [url] = process.argv.slice(2);
if (!url) throw new Error('usage: voices.mjs PAGE_URL');
const settled = (scene) => (s) => s.scene === scene && s.content.hasInit && !s.showing.sceneChange && !s.showing.busy;
const arrived = (page) => page.evaluate(() => Module.peekletAssetsPending() === 0);
const voices = (urls) => urls.filter((u) => /peeklet-voices-/.test(u)).map((u) => u.split('/').pop());

// The page's requests from now on.
function requests(page) {
  const urls = [];
  page.on('request', (r) => urls.push(r.url()));
  return urls;
}

const prompt = /phrases\/find_the$/;
// a voice clip of the level: a phrase, or an object's name said alone (a language without the
// phrase's clip says the name alone)
const spoken = /^([a-z][a-z]\/)?(phrases|words|named)\//;

// A word level of the park, until a sound that matches heard is played; then won, every object
// tapped. The sounds heard until then.
async function playWordLevel(page, lang, heard = prompt) {
  await send(page, { cmd: 'select', pack: 'park', gameplay: 'word', level: 0 });
  await waitFor(page, { cmd: 'state' }, (s) => settled('GameHiddenObjects')(s) && s.level && s.level.playable, 'the level', 60);
  const state = await waitFor(page, { cmd: 'state' }, (s) => s.sounds.some((n) => heard.test(n)), 'the level speaking', 30);
  for (let round = 0; round < 100; ++round) {
    const s = await send(page, { cmd: 'state' });
    if (s.level.over) break;
    const objects = (await send(page, { cmd: 'objects' })).objects.filter((o) => o.kind === 'hiddenObject' && o.visible && o.x !== undefined);
    if (!objects.length) break;
    await send(page, { cmd: 'tap', x: objects[0].x, y: objects[0].y });
    await page.waitForTimeout(30);
  }
  const end = await waitFor(page, { cmd: 'state' }, (s) => s.level && s.level.over, 'the level over', 30);
  if (!end.level.won) throw new Error(`the ${lang} level ended without a win`);
  return state.sounds;
}

const browser = await launch();
let failed = 0;
async function check(name, body) {
  try {
    console.log(`  ${name}: ${await body()}`);
  } catch (e) {
    ++failed;
    console.log(`FAILED ${name}: ${e.message}`);
  }
}

const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const page = await context.newPage();
await check('English fetches no other voices', async () => {
  const urls = requests(page);
  await page.goto(`${url}?automation&language=en`);
  await pageReady(page);
  const first = voices(urls);
  await waitFor(page, { cmd: 'state' }, settled('Menu'), 'the main menu', 60);
  await page.waitForFunction(() => Module.peekletAssetsPending() === 0, null, { timeout: 60000 });
  const sounds = await playWordLevel(page, 'en');
  if (first.length || voices(urls).length) throw new Error(`fetched ${voices(urls).join(', ')}`);
  // nor did any package fetched carry them
  const langs = await page.evaluate(() => Module.peekletVoiceLanguages);
  const carried = await page.evaluate(() => Module.peekletVoiceLanguages.filter((l) => FS.analyzePath(`/assets/audio/sfx/${l}`).exists));
  if (langs.join() !== 'de,es,fr') throw new Error(`voice packages for ${langs.join(', ')}`);
  if (carried.length) throw new Error(`the voices of ${carried.join(', ')} came with the packages`);
  if (sounds.some((n) => /^[a-z][a-z]\//.test(n))) throw new Error(`a language's clip played: ${sounds.join(', ')}`);
  return `${urls.length} requests, none of them voices; the level spoke ${sounds.filter((n) => n.includes('find_the')).join(', ')}`;
});

await check('an old package left in the cache is removed at start', async () => {
  // what an older build kept: a package of a name no longer built, beside the ones still built
  await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('peeklet-assets', 1);
    open.onsuccess = () => {
      const tx = open.result.transaction(['PACKAGES', 'METADATA'], 'readwrite');
      const folder = encodeURIComponent(location.pathname.substring(0, location.pathname.lastIndexOf('/')) + '/');
      tx.objectStore('METADATA').put({ uuid: 'old' }, `metadata/${folder}peeklet-packs.data`);
      tx.objectStore('PACKAGES').put(new ArrayBuffer(16), `package/${folder}peeklet-packs.data/0`);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
    open.onerror = () => reject(open.error);
  }));
  await page.reload();
  await pageReady(page);
  await page.waitForFunction(() => Module.peekletStaleSwept === true, null, { timeout: 30000 });
  const keys = await page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('peeklet-assets', 1);
    open.onsuccess = () => {
      const tx = open.result.transaction(['PACKAGES', 'METADATA'], 'readonly');
      const meta = tx.objectStore('METADATA').getAllKeys();
      const chunks = tx.objectStore('PACKAGES').getAllKeys();
      tx.oncomplete = () => { open.result.close(); resolve([...meta.result, ...chunks.result]); };
    };
  }));
  if (keys.some((k) => k.includes('peeklet-packs.data'))) throw new Error(`still kept: ${keys.join(', ')}`);
  if (!keys.some((k) => k.includes('peeklet-menu.data'))) throw new Error(`the built packages went too: ${keys.join(', ')}`);
  return `${await page.evaluate(() => Module.peekletStaleRemoved)} entries removed, ${keys.length} kept`;
});

await check("the page's switch to German fetches its voices and the level speaks them", async () => {
  const urls = requests(page);
  const t = Date.now();
  await page.goto(`${url}?automation&language=de`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, (s) => settled('Menu')(s) && s.language === 'de', 'the German main menu', 60);
  await page.waitForFunction(() => Module.peekletAssetsPending() === 0, null, { timeout: 60000 });
  const ms = Date.now() - t;
  const fetched = voices(urls);
  if (fetched.join() !== 'peeklet-voices-de.js,peeklet-voices-de.data') throw new Error(`fetched ${fetched.join(', ')}`);
  const sounds = await playWordLevel(page, 'de');
  if (!sounds.includes('de/phrases/find_the')) throw new Error(`no German prompt: ${sounds.join(', ')}`);
  return `${fetched.join(', ')} in ${ms} ms; the level spoke ${sounds.filter((n) => n.startsWith('de/')).slice(0, 3).join(', ')}`;
});
await context.close();

await check("the grown-ups' corner's switch to French fetches its voices and the next level speaks them", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const urls = requests(page);
  await page.goto(`${url}?automation`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, (s) => settled('Menu')(s) && s.language === 'en', 'the English main menu', 60);
  await chooseLanguage(page, 'Français');
  if (voices(urls).length) throw new Error(`the row's taps fetched ${voices(urls).join(', ')}`);
  const sounds = await playWordLevel(page, 'fr', /^fr\/phrases\/find_the$/);
  await context.close();
  if (voices(urls).join() !== 'peeklet-voices-fr.js,peeklet-voices-fr.data') throw new Error(`fetched ${voices(urls).join(', ')}`);
  return `${voices(urls).join(', ')}; the level spoke ${sounds.filter((n) => n.startsWith('fr/')).slice(0, 3).join(', ')}`;
});

await check('German voices refused: the level speaks English clips and is won', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  let refused = 0;
  await page.route('**/peeklet-voices-de.data', (route) => { ++refused; return route.abort(); });
  await page.goto(`${url}?automation&language=de`);
  await pageReady(page);
  await waitFor(page, { cmd: 'state' }, (s) => settled('Menu')(s) && s.language === 'de', 'the German main menu', 60);
  const sounds = await playWordLevel(page, 'de', spoken);
  await context.close();
  if (refused < 2) throw new Error(`the voices were asked for ${refused} times`);
  if (sounds.some((n) => n.startsWith('de/'))) throw new Error(`heard ${sounds.join(', ')}`);
  return `refused ${refused} times; the level spoke ${sounds.filter((n) => spoken.test(n)).join(', ')} and was won`;
});

await browser.close();
process.exit(failed ? 1 : 0);
