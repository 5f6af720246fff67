// Times the page's start in headless Chromium, as a phone's first visit and a later one:
//   first visit (new browser profile): open the page, the consent panel, Accept at once by touch,
//     level 1's first frame;
//   later visit (same profile, consent given, level 1 not yet won): open the page, level 1's
//     first frame.
// Times are the page's own (performance.now(): ms since it was opened) of the first frame drawn in
// each scene (Module.firstFrames, src/platform/web/shell.html). Bytes are what came over the
// network before level 1's first frame (the bodies as sent, compressed or not, and the headers).
// Prints one JSON line per visit.
//   node bench.mjs URL PROFILE_DIR
import puppeteer from 'puppeteer-core';

const [url, profile] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const W = 540, H = 960;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', `--window-size=${W},${H}`],
});

async function visit(name) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.setCacheDisabled', { cacheDisabled: true });
  const files = {};
  let bytes = 0, counting = true;
  const urls = {};
  client.on('Network.requestWillBeSent', (e) => { urls[e.requestId] = e.request.url; });
  client.on('Network.loadingFinished', (e) => {
    if (!counting) return;
    bytes += e.encodedDataLength;
    const file = (urls[e.requestId] || '?').replace(/^.*\//, '').replace(/\?.*$/, '') || '/';
    files[file] = (files[file] || 0) + e.encodedDataLength;
  });
  const errors = [];
  let consentShown = null;
  page.on('console', (m) => {
    if (m.text().includes('Showing custom consent dialog')) consentShown = true;
  });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const frames = () => page.evaluate(() => (window.Module && Module.firstFrames) || {});
  const t0 = Date.now();
  let seen = {}, tapped = false;
  while (Date.now() - t0 < 60000) {
    seen = await frames();
    if ('level1' in seen) break;
    if (consentShown && !tapped) {
      tapped = true;
      await page.touchscreen.tap(270, H - 323);
    }
    await sleep(20);
  }
  counting = false;
  const runtimeAt = await page.evaluate(() => window.Module && Module.runtimeAt);
  await page.close();
  return { visit: name, bytes, files, firstFrames: seen, runtimeAt, consentShown: !!consentShown, errors };
}

const out = [];
out.push(await visit('first'));
out.push(await visit('later'));
await browser.close();
for (const o of out) console.log(JSON.stringify(o));
