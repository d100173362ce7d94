// Drives the web build (build/web/) in headless Chromium: the page loads, the play scene is drawn
// with a variety of colours, a touch aim-and-release fires a shot, and a reload (also in a
// restarted browser) finds the save written in the first visit. Prints the frame times.
//   usage: node tests/web/browser_test.mjs [site folder] [output folder]
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = path.resolve(process.argv[2] ?? path.join(root, 'build/web'));
const outDir = path.resolve(process.argv[3] ?? path.join(root, 'build/web-test'));
const browserPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
const viewport = { width: 540, height: 960 };
// The level start logs the save record (cut to the log's line length).
const kRecordLine = /^\{"stageDatas":/;

const failures = [];
let passed = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (ok) passed++;
  else failures.push(name);
}

// A static file server for the site, on the loopback address only.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function launch(profileDir) {
  return puppeteer.launch({
    executablePath: browserPath,
    userDataDir: profileDir,
    headless: true,
    // Software WebGL (SwiftShader through ANGLE); no sandbox, as CI runs as root; /tmp over a small /dev/shm.
    args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage',
           `--window-size=${viewport.width},${viewport.height}`, '--autoplay-policy=user-gesture-required'],
  });
}

// Opens the game and collects its console lines; resolves once the play scene has started.
async function openGame(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, hasTouch: true, isMobile: true });
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  await page.goto(url, { waitUntil: 'load' });
  await waitForLine(lines, kRecordLine, 60000);  // the level start logs the save record
  return { page, lines };
}

async function waitForLine(lines, pattern, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const found = lines.find((line) => pattern.test(line));
    if (found) return found;
    if (Date.now() > deadline) {
      throw new Error(`no console line matching ${pattern} within ${timeoutMs} ms; lines:\n` +
                      lines.slice(-30).join('\n'));
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Frame intervals (between animation frames) and the game's own work per frame, in ms.
async function measureFrames(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const work = [];
    const intervals = [];
    let started = 0;
    let last = 0;
    Module.preMainLoop = () => { started = performance.now(); };
    Module.postMainLoop = () => {
      const now = performance.now();
      work.push(now - started);
      if (last) intervals.push(now - last);
      last = now;
    };
    setTimeout(() => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      resolve({ work, intervals });
    }, ms);
  }), seconds * 1000);
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? NaN;
  const mean = values.reduce((a, b) => a + b, 0) / Math.max(1, values.length);
  return `mean ${mean.toFixed(2)} median ${at(0.5).toFixed(2)} p95 ${at(0.95).toFixed(2)} ms (${values.length} frames)`;
}

// Distinct colours (4 bits a channel) of a PNG and the share of its most common one, decoded by
// the browser itself.
async function colourVariety(browser, pngFile) {
  const page = await browser.newPage();
  const data = fs.readFileSync(pngFile).toString('base64');
  const result = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4;
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    const largest = Math.max(...counts.values());
    return { colours: counts.size, topShare: largest / (pixels.length / 4) };
  }, data);
  await page.close();
  return result;
}

// A finger pressed in the aiming band, dragged a little and lifted: one shot.
async function touchAimAndRelease(page) {
  const cdp = await page.createCDPSession();
  const point = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  const steps = [['touchStart', 300, 420], ['touchMove', 310, 410], ['touchMove', 330, 400],
                 ['touchEnd', 330, 400]];
  for (const [type, x, y] of steps) {
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : point(x, y) });
    await new Promise((resolve) => setTimeout(resolve, 120));
  }
  await cdp.detach();
}

// Tells the page it was hidden or shown, as switching tabs or apps does.
async function setPageHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (isHidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await new Promise((resolve) => setTimeout(resolve, 300));
}

function audioState(page) {
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
}

// The page's message in a browser without WebAssembly or without WebGL (each taken away before
// the page's own script runs); the game's script is then not even requested.
async function messageWithout(browser, url, feature) {
  const page = await browser.newPage();
  const requested = [];
  page.on('request', (request) => requested.push(request.url()));
  await page.evaluateOnNewDocument((missing) => {
    if (missing === 'WebAssembly') delete window.WebAssembly;
    if (missing === 'WebGL') {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    }
  }, feature);
  await page.goto(url, { waitUntil: 'load' });
  const message = await page.$eval('#message', (element) =>
    getComputedStyle(element).display === 'none' ? '' : element.textContent);
  await page.close();
  return { message, loadedGame: requested.some((address) => address.endsWith('hexpop.js')) };
}

const countShots = (lines) => lines.filter((line) => line.startsWith('shot fired')).length;

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  for (const file of ['index.html', 'hexpop.js', 'hexpop.wasm', 'hexpop.data']) {
    if (!fs.existsSync(path.join(siteDir, file))) throw new Error(`${siteDir}/${file} is missing: run scripts/build_web.sh`);
  }
  const sizes = ['hexpop.wasm', 'hexpop.data', 'hexpop.js'].map(
      (file) => `${file} ${(fs.statSync(path.join(siteDir, file)).size / 1048576).toFixed(2)} MB`);
  console.log('download: ' + sizes.join(', '));

  const server = await serve(siteDir);
  // Straight into level 1, as a link to a level would open it.
  const url = `http://127.0.0.1:${server.address().port}/?level=1`;
  const profileDir = fs.mkdtempSync(path.join(process.env.TMPDIR ?? os.tmpdir(), 'hexpop-chromium-'));
  let browser = await launch(profileDir);
  try {
    const first = await openGame(browser, url);
    check('the page loads and starts the play scene', true);
    check('online services are offline in the browser',
          first.lines.some((line) => line.includes('online services stay offline')));
    check('the first visit starts a fresh save',
          first.lines.some((line) => line.includes('no save record yet')));
    await waitForLine(first.lines, /saves written to IndexedDB/, 20000);
    check('the fresh save reaches IndexedDB', true);

    const frames = await measureFrames(first.page, 4);
    console.log('frame interval: ' + summary(frames.intervals));
    console.log('frame work:     ' + summary(frames.work));
    check('frames keep coming', frames.intervals.length > 30, `${frames.intervals.length} in 4 s`);

    const shot = path.join(outDir, 'play.png');
    await first.page.screenshot({ path: shot });
    const variety = await colourVariety(browser, shot);
    check('the play scene is drawn in many colours', variety.colours >= 40 && variety.topShare < 0.6,
          `${variety.colours} colours, the commonest covers ${(100 * variety.topShare).toFixed(0)} %`);

    const soundBefore = await audioState(first.page);
    const shotsBefore = countShots(first.lines);
    await touchAimAndRelease(first.page);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const shots = countShots(first.lines) - shotsBefore;
    check('a touch aim-and-release fires exactly one shot', shots === 1, `${shots} shots`);
    const soundAfter = await audioState(first.page);
    check('sound waits for the first touch, then plays', soundBefore === 'suspended' && soundAfter === 'running',
          `${soundBefore} before, ${soundAfter} after`);
    await first.page.screenshot({ path: path.join(outDir, 'after-shot.png') });

    // A finger down as the page is hidden, lifted after it is shown again: paused, then no shot.
    await new Promise((resolve) => setTimeout(resolve, 1500));  // the next ball is ready
    const cdp = await first.page.createCDPSession();
    const finger = [{ x: 250, y: 420, id: 2, radiusX: 4, radiusY: 4, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
    await new Promise((resolve) => setTimeout(resolve, 150));
    const shotsBeforeHiding = countShots(first.lines);
    const linesBeforeHiding = first.lines.length;
    const sinceHiding = () => first.lines.slice(linesBeforeHiding);
    await setPageHidden(first.page, true);
    check('a hidden page pauses play and sound', sinceHiding().some((line) => line.includes('focus lost: play paused')) &&
          (await audioState(first.page)) === 'suspended');
    await setPageHidden(first.page, false);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await new Promise((resolve) => setTimeout(resolve, 300));
    await cdp.detach();
    check('a shown page resumes, and the held finger fires no shot',
          sinceHiding().some((line) => line.includes('focus back: play resumed')) &&
          countShots(first.lines) === shotsBeforeHiding && (await audioState(first.page)) === 'running');

    const record = first.lines.find((line) => kRecordLine.test(line));
    await first.page.reload({ waitUntil: 'load' });
    first.lines.length = 0;
    await waitForLine(first.lines, kRecordLine, 60000);
    check('a reload loads the saved record', first.lines.some((line) => line.includes('save record loaded')) &&
          !first.lines.some((line) => line.includes('no save record yet')));

    await browser.close();
    browser = await launch(profileDir);
    const again = await openGame(browser, url);
    const recordAgain = again.lines.find((line) => kRecordLine.test(line));
    check('a restarted browser loads the same saved record',
          again.lines.some((line) => line.includes('save record loaded')) && recordAgain === record);
    for (const feature of ['WebAssembly', 'WebGL']) {
      const { message, loadedGame } = await messageWithout(browser, url, feature);
      check(`without ${feature} the page says so`, message.includes(feature), message || 'no message');
      check(`without ${feature} the game is not loaded`, !loadedGame);
    }
    const errors = [...first.lines, ...again.lines].filter((line) => /page error|Aborted|exception/i.test(line));
    check('no page errors', errors.length === 0, errors.join(' | '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profileDir, { recursive: true, force: true });
  }
  console.log(`web test: ${passed} of ${passed + failures.length} checks passed`);
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.error('web test failed: ' + (error.stack ?? error));
  console.log(`web test: ${passed} of ${passed + failures.length + 1} checks passed`);
  process.exit(1);
});
