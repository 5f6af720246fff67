// Plays the served page in headless Chromium as a phone would: the splash and the consent panel,
// Accept by touch, level 1's solution drag as touch events, the win; then a reload with the same
// browser profile, where the progress must still be there. Screenshots go to OUT; the store is
// copied out of the page after each part (OUT/store-*.db) for the checks in web_test.py.
//   node play.mjs URL OUT PROFILE_DIR
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';

const [url, out, profile] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The solution scripts' window: 540 x 960 with the origin at the bottom left.
const W = 540, H = 960;
const at = ([x, y]) => ({ x, y: H - y });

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

async function keepStore(page, name) {
  // The page writes the store to IndexedDB after each save; the files in memory are the same.
  const files = await page.evaluate(() => {
    const out = {};
    for (const f of ['store.db', 'store.db-wal', 'events.db', 'events.db-wal']) {
      try { out[f] = Array.from(FS.readFile('/seams/' + f)); } catch (e) { /* not there */ }
    }
    return out;
  });
  for (const [f, bytes] of Object.entries(files)) fs.writeFileSync(`${out}/${name}-${f}`, Buffer.from(bytes));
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
  const { page, t0 } = await open('first');
  await sleep(6000);
  await page.screenshot({ path: `${out}/consent.png` });
  await page.touchscreen.tap(at([270, 323]).x, at([270, 323]).y);
  await sleep(3000);
  await page.screenshot({ path: `${out}/level1.png` });
  await drag(page, [90, 489], [371, 512], 1.5, 1.2);
  await sleep(9000);
  await page.screenshot({ path: `${out}/after-win.png` });
  await keepStore(page, 'first');
  await page.close();
}
// Second visit, same profile: the progress is read back from IndexedDB. The line tells web_test.py
// to change what its services server answers.
console.log('second visit');
{
  const { page } = await open('second');
  await sleep(6000);
  await page.screenshot({ path: `${out}/reloaded.png` });
  await keepStore(page, 'second');
  await page.close();
}
await browser.close();
fs.writeFileSync(`${out}/console.txt`, log.join('\n') + '\n');
for (const f of failures) console.log('web-test: ' + f);
process.exit(failures.length ? 1 : 0);
