// Shared by the browser tests and the browser benchmark: Chromium through playwright-core, the
// game's automation answers from the page, touch taps at the game's screen points, and a check that
// a screenshot is not blank.
import { inflateSync } from 'node:zlib';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const modules = process.env.PEEKLET_WEB_MODULES;
if (!modules) throw new Error('PEEKLET_WEB_MODULES must name the node_modules folder (scripts/web-test.sh sets it)');
export const { chromium } = require(`${modules}/playwright-core`);

export const shapes = {
  // a phone held sideways and a tablet, both with touch
  phone: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

export async function launch() {
  return chromium.launch({
    executablePath: process.env.PEEKLET_CHROMIUM || '/usr/bin/chromium',
    // software WebGL: CI machines have no GPU
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

// One automation command; the answer as an object.
export async function send(page, command) {
  const text = await page.evaluate((line) => Module.peekletCommand(line), JSON.stringify(command));
  const answer = JSON.parse(text);
  if (!answer.ok) throw new Error(`${command.cmd}: ${answer.error}`);
  return answer;
}

// Polls the page until test(answer of command) holds; the frame loop runs meanwhile.
export async function waitFor(page, command, test, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    try {
      last = await send(page, command);
      if (test(last)) return last;
    } catch (e) {
      last = e.message;
    }
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last answer: ${JSON.stringify(last).slice(0, 400)}`);
}

export async function pageReady(page) {
  await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun === true, null, { timeout: 60000 });
}

// English number words as the parental gate writes them: "three hundred and forty-two"
function englishNumber(n) {
  const small = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve',
    'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
  const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
  const below100 = (v) => (v < 20 ? small[v] : tens[Math.floor(v / 10)] + (v % 10 ? `-${small[v % 10]}` : ''));
  return `${small[Math.floor(n / 100)]} hundred${n % 100 ? ` and ${below100(n % 100)}` : ''}`;
}

// From the English main menu, through the parental gate, the grown-ups' corner's language row
// tapped until it shows label ("Français"); the choice takes effect at the next scene.
export async function chooseLanguage(page, label) {
  // the page's first tap turns its sound on; a tap after it opens the gate
  for (let taps = 0; taps < 3 && !(await send(page, { cmd: 'state' })).showing.parentalGate; ++taps) {
    await send(page, { cmd: 'tap', path: 'Canvas/Screens/Screen_main/BtnGrownUps' });
    await page.waitForTimeout(300);
  }
  // the gate: its number in words, answered with its digits
  let question = '';
  for (let tries = 0; tries < 40 && !question; ++tries) {
    await page.waitForTimeout(50);
    for (let q = 0; q < 8 && !question; ++q) {
      const words = await send(page, { cmd: 'find', path: `Engine/ParentalGate/Box/Question${q}/Words` });
      if (words.found && words.object.active) question = words.object.text;
    }
  }
  let number = -1;
  for (let n = 100; n < 1000 && number < 0; ++n) if (englishNumber(n) === question.toLowerCase()) number = n;
  if (number < 0) throw new Error(`the gate asks "${question}"`);
  for (const [d, digit] of [...String(number)].entries()) {
    const keys = (await send(page, { cmd: 'objects' })).objects.map((o) => o.path);
    const key = keys.find((p) => p.endsWith(`/Digit${d + 1}/Key${digit}`));
    if (!key) throw new Error(`no key ${digit} for digit ${d + 1}`);
    await send(page, { cmd: 'tap', path: key });
    await page.waitForTimeout(50);
  }
  const row = 'Canvas/Screens/Screen_grownups/Corner/Rows/Language/BtnLanguage';
  await waitFor(page, { cmd: 'find', path: row }, (a) => a.found && a.object.active, "the grown-ups' corner");
  let shown = '';
  for (let taps = 0; taps < 8 && shown !== label; ++taps) {
    await send(page, { cmd: 'tap', path: row });
    await page.waitForTimeout(300);
    shown = (await send(page, { cmd: 'find', path: `${row}/Label` })).object.text;
  }
  if (shown !== label) throw new Error(`the language row shows ${shown}`);
}

// The game's screen points are drawing-buffer pixels with y up; taps go in CSS pixels, y down.
export async function tap(page, x, y) {
  const size = await page.evaluate(() => {
    const c = Module.canvas;
    const r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, left: r.left, top: r.top };
  });
  const cx = size.left + (x * size.cssW) / size.w;
  const cy = size.top + ((size.h - y) * size.cssH) / size.h;
  await page.touchscreen.tap(cx, cy);
}

export async function tapPath(page, path) {
  const found = await send(page, { cmd: 'find', path });
  if (!found.found || !found.object.rect) throw new Error(`no ${path} on the screen`);
  const r = found.object.rect;
  await tap(page, r.x + r.width / 2, r.y + r.height / 2);
}

// Whether a PNG (8-bit RGB or RGBA, not interlaced, as Chromium writes them) shows something:
// many colours, and no colour covering almost all of it.
export function pictureStats(png) {
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('unexpected PNG format');
      channels = { 2: 3, 6: 4 }[data[9]];
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const cur = Buffer.alloc(stride), prev = Buffer.alloc(stride);
  const counts = new Map();
  let samples = 0;
  for (let y = 0; y < height; ++y) {
    const f = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? cur[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      cur[i] = v & 255;
    }
    if (y % 4 === 0) {
      for (let x = 0; x < width; x += 4) {
        const o = x * channels;
        const key = (cur[o] << 16) | (cur[o + 1] << 8) | cur[o + 2];
        counts.set(key, (counts.get(key) || 0) + 1);
        ++samples;
      }
    }
    cur.copy(prev);
  }
  const top = Math.max(...counts.values());
  return { width, height, colours: counts.size, topShare: top / samples };
}

export function assertNotBlank(png, name) {
  const s = pictureStats(png);
  if (s.colours < 64 || s.topShare > 0.9)
    throw new Error(`screenshot ${name} looks blank: ${s.colours} colours, one covers ${(s.topShare * 100).toFixed(0)}%`);
  return s;
}
