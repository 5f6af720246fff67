// Plays the served page in headless Chromium as a phone would: the splash and the consent panel,
// Accept by touch, level 1's solution drag as touch events, the win; then a reload with the same
// browser profile, where the progress must still be there. Screenshots go to OUT; the store and
// the event log are copied out of the page after each part (OUT/first-store.db ...) for the
// checks in web_test.py. Each step waits for what the page shows or reports (a scene's first
// frame, a log line, the panel on screen, its files kept in IndexedDB), not for a time: a slow
// machine makes the test slower, not wrong. Before it leaves the second visit it says "second
// visit: exporting" and waits for a line on its input (web_test.py sends it once the collector
// holds every event of the first visit, or gave up waiting).
//   node play.mjs URL OUT PROFILE_DIR
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import readline from 'node:readline';
import zlib from 'node:zlib';

const [url, out, profile] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The solution scripts' window: 540 x 960 with the origin at the bottom left.
const W = 540, H = 960;
const at = ([x, y]) => ({ x, y: H - y });
const input = readline.createInterface({ input: process.stdin })[Symbol.asyncIterator]();

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', `--window-size=${W},${H}`],
});
const log = [];
const failures = [];

async function open(name) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  page.on('console', (m) => log.push(`${name}: ${m.text()}`));
  page.on('pageerror', (e) => failures.push(`${name}: page error: ${e.message}`));
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  // Running once the window line is logged and a few frames have been drawn.
  while (!log.some((l) => l.startsWith(`${name}: `) && l.includes('window:')) && Date.now() - t0 < 30000) await sleep(100);
  return { page, t0 };
}

// Polls until `test` holds; a step that never comes is a failure that names it, and the steps
// after it still run, so that the checks report on what there is.
async function waitFor(what, test, seconds = 90) {
  const start = Date.now(), until = start + seconds * 1000;
  while (Date.now() < until) {
    if (await test()) {
      log.push(`test: ${what}: ${Date.now() - start} ms`);
      return true;
    }
    await sleep(50);
  }
  failures.push(`${what}: not within ${seconds} s`);
  return false;
}
const logged = (name, text) => log.some((l) => l.startsWith(`${name}: `) && l.includes(text));
const drawn = (page, scene) =>
  page.evaluate((s) => !!(window.Module && Module.firstFrames && s in Module.firstFrames), scene);
// Everything the game saved is in IndexedDB: no write-back waits or runs (browser_store.js).
const kept = (page) =>
  page.evaluate(() => !!(window.Module && Module.keeper && Module.keeper.db && !Module.keeper.pending()));
// The page's next n animation frames: the game draws one in each.
const frames = (page, n) => page.evaluate((n) => new Promise((done) => {
  let i = 0;
  const next = () => (++i >= n ? done() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), n);

// The share of white pixels in a box of the page (x, y, width, height from the top left), from a
// screenshot of it: PNG, 8-bit RGB or RGBA, as Chromium writes it.
async function whiteShare(page, clip) {
  const png = Buffer.from(await page.screenshot({ clip, encoding: 'binary' }));
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < png.length) {
    const length = png.readUInt32BE(pos), kind = png.toString('latin1', pos + 4, pos + 8);
    const body = png.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (kind === 'IDAT') idat.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * channels;
  let prev = new Uint8Array(stride), white = 0;
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      if (filter === 1) line[i] += a;
      else if (filter === 2) line[i] += b;
      else if (filter === 3) line[i] += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        line[i] += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
    }
    for (let x = 0; x < width; x++) {
      if (Math.min(line[x * channels], line[x * channels + 1], line[x * channels + 2]) > 235) white++;
    }
    prev = line;
  }
  return white / (width * height);
}
// Where the consent panel is (web_test.py checks the same box on consent.png).
const panelBox = { x: 120, y: 330, width: 300, height: 90 };

async function keepStore(page, name) {
  // Called once the page says all is kept: the files in memory are then those in IndexedDB.
  const files = await page.evaluate(() => {
    const out = {};
    for (const f of ['store.db', 'store.db-wal', 'events.db', 'events.db-wal']) {
      try { out[f] = Array.from(FS.readFile('/seams/' + f)); } catch (e) { /* not there */ }
    }
    return out;
  });
  for (const [f, bytes] of Object.entries(files)) fs.writeFileSync(`${out}/${name}-${f}`, Buffer.from(bytes));
  const k = await page.evaluate(() => {
    const { started, completed, failed, lastBytes, longestMs } = Module.keeper;
    return { started, completed, failed, lastBytes, longestMs };
  });
  log.push(`test: ${name} visit: ${k.completed} of ${k.started} write-backs to IndexedDB completed, ${k.failed} failed; ` +
           `the longest took ${k.longestMs.toFixed(0)} ms, the last wrote ${k.lastBytes} bytes`);
}

async function drag(page, from, to, seconds, holdSeconds) {
  const a = at(from), b = at(to), steps = Math.max(2, Math.round(seconds * 30));
  const client = await page.createCDPSession();
  const touch = (type, p) => client.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
  await touch('touchStart', a);
  for (let i = 1; i <= steps; i++) {
    await sleep((seconds * 1000) / steps);
    await touch('touchMove', { x: a.x + (b.x - a.x) * (i / steps), y: a.y + (b.y - a.y) * (i / steps) });
  }
  await sleep(holdSeconds * 1000);
  await touch('touchEnd', b);
}

// First visit: splash, consent, level 1 by touch.
{
  const { page } = await open('first');
  // The panel is up; the configuration has timed out and the first batch was refused (lines that
  // web_test.py looks for, and the engine's log ends when level 1 loads).
  await waitFor('first visit: the consent panel', async () => (await whiteShare(page, panelBox)) > 0.6);
  await waitFor('first visit: the configuration\'s time-out line', () => logged('first', 'remote configuration not fetched'));
  await waitFor('first visit: the refused batch\'s line', () => logged('first', 'analytics events not exported'));
  await page.screenshot({ path: `${out}/consent.png` });
  await page.touchscreen.tap(at([270, 323]).x, at([270, 323]).y);
  await waitFor('first visit: level 1 on screen', () => drawn(page, 'level1'));
  // The solution drags 3 s after the tap: the level's start plays out (the game's frames, however
  // slowly they come).
  await frames(page, 90);
  await page.screenshot({ path: `${out}/level1.png` });
  await drag(page, [90, 489], [371, 512], 1.5, 1.2);
  await waitFor('first visit: level 2 on screen after the win', () => drawn(page, 'level2'));
  await frames(page, 10);
  await page.screenshot({ path: `${out}/after-win.png` });
  // What the page says it kept is what the second visit must find.
  await waitFor('first visit: the store and the event log kept in IndexedDB', () => kept(page));
  await keepStore(page, 'first');
  await page.close();
}
// Second visit, same profile: the progress is read back from IndexedDB. The line tells web_test.py
// to change what its services server answers.
console.log('second visit');
{
  const { page } = await open('second');
  await waitFor('second visit: level 2 on screen (the kept progress)', () => drawn(page, 'level2'));
  await frames(page, 10);
  await page.screenshot({ path: `${out}/reloaded.png` });
  console.log('second visit: exporting');
  const exporting = Date.now();
  await Promise.race([input.next(), sleep(120000)]);
  log.push(`test: second visit: the collector holds the first visit's events: ${Date.now() - exporting} ms`);
  await waitFor('second visit: the store and the event log kept in IndexedDB', () => kept(page));
  await keepStore(page, 'second');
  await page.close();
}
await browser.close();
fs.writeFileSync(`${out}/console.txt`, log.join('\n') + '\n');
for (const f of failures) console.log('web-test: ' + f);
process.exit(failures.length ? 1 : 0);
