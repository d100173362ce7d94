// Drives the web build (build/web/) in headless Chromium as a phone player would: a 390x844
// screen at three device pixels a pixel, touch only, the browser's default autoplay policy, the
// page served by scripts/serve_web.py. Covers the download (bytes before the first picture, the
// first working tap on a 4G link), play and sound from touches, saves across reloads, restarts,
// a second tab, a closed or missing IndexedDB, and the offline copy. Prints the frame times.
//   usage: node tests/web/browser_test.mjs [site folder] [output folder]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = path.resolve(process.argv[2] ?? path.join(root, 'build/web'));
const outDir = path.resolve(process.argv[3] ?? path.join(root, 'build/web-test'));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The level start logs the save record (cut to the log's line length).
const kRecordLine = /^\{"stageDatas":/;
// The goals for a phone on a 4G link (10 Mbit/s, 60 ms): bytes sent before the first picture,
// and seconds from opening the address to the first tap that does something.
// The tap goal is printed as met or missed; the check fails only past a bound no busy machine
// explains (a two-core machine compiling the code and drawing in software takes seconds more).
const kFirstPictureBytes = 2.5 * 1048576;
const kFirstTapSeconds = 5;
const kFirstTapFailSeconds = 12;
const k4G = { offline: false, latency: 60, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
// Home's classic button, in CSS pixels of the phone screen (the canvas fills it; home keeps the
// banner's band at the bottom free, in the browser too).
const kClassicButton = { x: 195, y: 413 };

const failures = [];
let passed = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (ok) passed++;
  else failures.push(name);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const megabytes = (bytes) => `${(bytes / 1048576).toFixed(2)} MB`;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (scripts/setup_web.sh installs it)');
}
const browserPath = findChromium();

// The site as players get it: scripts/serve_web.py on the loopback address, on a free port.
async function serve(dir) {
  const server = spawn('python3', [path.join(root, 'scripts/serve_web.py'), '--bind', '127.0.0.1', '--port', '0', dir],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const lines = readline.createInterface({ input: server.stdout });
  const port = await new Promise((resolve, reject) => {
    lines.on('line', (line) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
      if (found) resolve(Number(found[1]));
    });
    server.on('exit', (code) => reject(new Error(`scripts/serve_web.py ended (${code})`)));
  });
  return { port, close: () => server.kill() };
}

function launch(profileDir) {
  // Software WebGL (SwiftShader through ANGLE); /tmp over a small /dev/shm; no calls home. The
  // sandbox needs a user other than root.
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage',
                `--window-size=${phone.width},${phone.height}`, '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-domain-reliability',
                '--no-first-run', '--no-default-browser-check'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: browserPath, userDataDir: profileDir, headless: true, args });
}

// A phone's browser lets a page start sound only once the player has finished a gesture on it
// (touchend, pointerup, click, keydown; a touchstart does not count), and from then on. This
// headless Chromium is more lenient with synthetic touches, so each page gets that rule.
function phoneAudioPolicy() {
  let activated = false;
  for (const type of ['touchend', 'pointerup', 'click', 'keydown']) {
    window.addEventListener(type, (event) => { if (event.isTrusted) activated = true; }, true);
  }
  const resume = AudioContext.prototype.resume;
  AudioContext.prototype.resume = function () {
    return activated ? resume.call(this) : Promise.resolve();
  };
}

// A page of the phone whose console lines (with the time they came) are collected.
async function phonePage(browser, prepare, ...prepareArgs) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(phoneAudioPolicy);
  const lines = [];
  const times = [];
  page.on('console', (message) => { lines.push(message.text()); times.push(Date.now()); });
  page.on('pageerror', (error) => { lines.push('page error: ' + error.message); times.push(Date.now()); });
  const requested = [];
  page.on('request', (request) => requested.push(request.url()));
  if (prepare) await page.evaluateOnNewDocument(prepare, ...prepareArgs);
  return { page, lines, times, requested };
}

// Opens the game and resolves once the play scene has started.
async function openGame(browser, url, prepare) {
  const game = await phonePage(browser, prepare);
  await game.page.goto(url, { waitUntil: 'load' });
  await waitForLine(game.lines, kRecordLine, 60000);  // the level start logs the save record
  return game;
}

async function waitForLine(lines, pattern, timeoutMs, from = 0) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const found = lines.slice(from).find((line) => pattern.test(line));
    if (found) return found;
    if (Date.now() > deadline) {
      throw new Error(`no console line matching ${pattern} within ${timeoutMs} ms; lines:\n` +
                      lines.slice(-30).join('\n'));
    }
    await sleep(100);
  }
}
const hasLine = (lines, pattern, from = 0) => lines.slice(from).some((line) => pattern.test(line));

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

// Finger steps through the DevTools protocol: touch events only, as a phone sends them.
async function touch(page, steps, pauseMs = 120) {
  const cdp = await page.createCDPSession();
  for (const [type, x, y] of steps) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await sleep(pauseMs);
  }
  await cdp.detach();
}

// A finger pressed in the aiming band, dragged a little and lifted: one shot.
const touchAimAndRelease = (page) => touch(page, [['touchStart', 215, 370], ['touchMove', 222, 362],
                                                  ['touchMove', 235, 355], ['touchEnd', 235, 355]]);
const countShots = (lines) => lines.filter((line) => line.startsWith('shot fired')).length;

async function shootOnce(game) {
  const before = countShots(game.lines);
  await touchAimAndRelease(game.page);
  await sleep(500);
  return countShots(game.lines) - before;
}

// Tells the page it was hidden or shown, as switching tabs or apps does.
async function setPageHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (isHidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await sleep(300);
}

function audioState(page) {
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
}

// What the page shows over the game: its full-screen message and its notice line.
function pageTexts(page) {
  return page.evaluate(() => {
    const shown = (id) => {
      const element = document.getElementById(id);
      return getComputedStyle(element).display === 'none' ? '' : element.textContent;
    };
    return { message: shown('message'), notice: shown('notice') };
  });
}

// The page's message in a browser without WebAssembly or without WebGL (each taken away before
// the page's own script runs); the game's script is then not even requested.
async function messageWithout(browser, url, feature) {
  const game = await phonePage(browser, (missing) => {
    if (missing === 'WebAssembly') delete window.WebAssembly;
    if (missing === 'WebGL') {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    }
  }, feature);
  await game.page.goto(url, { waitUntil: 'load' });
  const { message } = await pageTexts(game.page);
  await game.page.close();
  return { message, loadedGame: game.requested.some((address) => address.endsWith('hexpop.js')) };
}

// The file sizes on disk: raw and as the server sends them.
function printSizes() {
  const files = ['index.html', 'hexpop.js', 'hexpop.wasm', 'hexpop.data', 'audio/AC_MAIN_MUSIC.ogg'];
  for (const file of files) {
    const size = (suffix) => (fs.existsSync(path.join(siteDir, file + suffix))
      ? megabytes(fs.statSync(path.join(siteDir, file + suffix)).size) : '-');
    console.log(`download: ${file} ${size('')} raw, ${size('.gz')} gzip, ${size('.br')} brotli`);
  }
}

// A first visit on a 4G link with nothing cached: what is sent before the first picture, and when
// a finger tapping home's classic button again and again first gets a response.
async function coldVisitOn4G(browser, url) {
  const game = await phonePage(browser);
  const cdp = await game.page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', k4G);
  const responses = new Map();
  const finished = [];
  cdp.on('Network.responseReceived', ({ requestId, response }) => responses.set(requestId, response));
  cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) =>
    finished.push({ response: responses.get(requestId), bytes: encodedDataLength, at: Date.now() }));
  const opened = Date.now();
  await game.page.goto(url, { waitUntil: 'domcontentloaded' });
  const taps = [];
  const tapDeadline = opened + 40000;
  while (!hasLine(game.lines, /^fading out to scn_selectLevel/) && Date.now() < tapDeadline) {
    await touch(game.page, [['touchStart', kClassicButton.x, kClassicButton.y],
                            ['touchEnd', kClassicButton.x, kClassicButton.y]], 50);
    taps.push(Date.now());
  }
  const chosenAt = game.times[game.lines.findIndex((line) => /^fading out to scn_selectLevel/.test(line))];
  const pictureAt = game.times[game.lines.findIndex((line) => line === 'hexpop: first picture')];
  const workingTap = taps.filter((at) => at <= chosenAt).pop();
  const homeAt = game.times[game.lines.findIndex((line) => line === 'scene scn_home loaded')];
  console.log(`cold visit on 4G: first picture at ${((pictureAt - opened) / 1000).toFixed(2)} s, home at ` +
              `${((homeAt - opened) / 1000).toFixed(2)} s, ${taps.length} taps`);
  const early = finished.filter((entry) => entry.at <= pictureAt);
  const sent = early.reduce((sum, entry) => sum + entry.bytes, 0);
  // The protocol keeps the header names as the server wrote them.
  const encodingOf = (response) => Object.entries(response?.headers ?? {})
    .find(([name]) => name.toLowerCase() === 'content-encoding')?.[1] ?? 'none';
  for (const entry of early) {
    console.log(`before the first picture: ${entry.response?.url ?? '?'} ${megabytes(entry.bytes)} (${encodingOf(entry.response)})`);
  }
  const wasmEncoding = encodingOf(early.find((entry) => entry.response?.url.endsWith('hexpop.wasm'))?.response);
  await cdp.detach();
  await game.page.close();
  return { sent, firstPicture: (pictureAt - opened) / 1000, firstTap: workingTap ? (workingTap - opened) / 1000 : NaN,
           wasmEncoding, lines: game.lines };
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  for (const file of ['index.html', 'hexpop.js', 'hexpop.wasm', 'hexpop.data', 'sw.js', 'manifest.webmanifest',
                      'audio/AC_MAIN_MUSIC.ogg', 'hexpop.wasm.br', 'hexpop.wasm.gz']) {
    if (!fs.existsSync(path.join(siteDir, file))) throw new Error(`${siteDir}/${file} is missing: run scripts/build_web.sh`);
  }
  printSizes();

  const server = await serve(siteDir);
  const home = `http://127.0.0.1:${server.port}/`;
  // Straight into level 1, as a link to a level would open it.
  const url = `${home}?level=1`;
  const tmp = process.env.TMPDIR ?? os.tmpdir();
  const coldProfile = fs.mkdtempSync(path.join(tmp, 'hexpop-chromium-cold-'));
  const profileDir = fs.mkdtempSync(path.join(tmp, 'hexpop-chromium-'));
  const allLines = [];
  let browser = await launch(coldProfile);
  try {
    const cold = await coldVisitOn4G(browser, home);
    allLines.push(...cold.lines);
    check('the page arrives compressed', cold.wasmEncoding === 'br', `hexpop.wasm as ${cold.wasmEncoding}`);
    check(`at most ${megabytes(kFirstPictureBytes)} sent before the first picture`, cold.sent <= kFirstPictureBytes,
          `${megabytes(cold.sent)}, first picture at ${cold.firstPicture.toFixed(2)} s on 4G`);
    console.log(`first working tap on 4G at ${cold.firstTap.toFixed(2)} s: the ${kFirstTapSeconds} s goal ` +
                (cold.firstTap <= kFirstTapSeconds ? 'met' : 'missed on this machine'));
    check(`the first working tap within ${kFirstTapFailSeconds} s on 4G`, cold.firstTap <= kFirstTapFailSeconds,
          `${cold.firstTap.toFixed(2)} s`);
    await browser.close();

    browser = await launch(profileDir);
    const first = await openGame(browser, url);
    check('the page loads and starts the play scene', true);
    check('online services are offline in the browser', hasLine(first.lines, /online services stay offline/));
    check('the first visit starts a fresh save', hasLine(first.lines, /no save record yet/));
    await waitForLine(first.lines, /saves written to IndexedDB/, 20000);
    check('the fresh save reaches IndexedDB', true);
    await waitForLine(first.lines, /audio clip .*AC_MAIN_MUSIC\.ogg arrived/, 20000);
    check('the music arrives after the first picture', true);

    const frames = await measureFrames(first.page, 4);
    console.log('frame interval: ' + summary(frames.intervals));
    console.log('frame work:     ' + summary(frames.work));
    check('frames keep coming', frames.intervals.length > 30, `${frames.intervals.length} in 4 s`);

    const shot = path.join(outDir, 'play.png');
    await first.page.screenshot({ path: shot });
    const variety = await colourVariety(browser, shot);
    check('the play scene is drawn in many colours', variety.colours >= 40 && variety.topShare < 0.6,
          `${variety.colours} colours, the commonest covers ${(100 * variety.topShare).toFixed(0)} %`);

    // The default autoplay policy: only a finished gesture (touchend) may start the sound.
    const soundBefore = await audioState(first.page);
    const shots = await shootOnce(first);
    check('a touch aim-and-release fires exactly one shot', shots === 1, `${shots} shots`);
    const soundAfter = await audioState(first.page);
    check('sound waits for the first touch, then plays (touch only, default autoplay policy)',
          soundBefore === 'suspended' && soundAfter === 'running', `${soundBefore} before, ${soundAfter} after`);
    await first.page.screenshot({ path: path.join(outDir, 'after-shot.png') });

    // A finger down as the page is hidden, lifted after it is shown again: paused, then no shot.
    await sleep(1500);  // the next ball is ready
    const cdp = await first.page.createCDPSession();
    const finger = [{ x: 180, y: 370, id: 2, radiusX: 4, radiusY: 4, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
    await sleep(150);
    const shotsBeforeHiding = countShots(first.lines);
    const linesBeforeHiding = first.lines.length;
    await setPageHidden(first.page, true);
    check('a hidden page pauses play and sound', hasLine(first.lines, /focus lost: play paused/, linesBeforeHiding) &&
          (await audioState(first.page)) === 'suspended');
    await setPageHidden(first.page, false);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(300);
    await cdp.detach();
    check('a shown page resumes, and the held finger fires no shot',
          hasLine(first.lines, /focus back: play resumed/, linesBeforeHiding) &&
          countShots(first.lines) === shotsBeforeHiding && (await audioState(first.page)) === 'running');

    const record = first.lines.find((line) => kRecordLine.test(line));
    await first.page.reload({ waitUntil: 'load' });
    first.lines.length = 0;
    first.times.length = 0;
    await waitForLine(first.lines, kRecordLine, 60000);
    check('a reload loads the saved record', hasLine(first.lines, /save record loaded/) &&
          !hasLine(first.lines, /no save record yet/));
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    check('the offline copy is installed', await first.page.evaluate(() => !!navigator.serviceWorker.controller));

    // One player, one game: a second tab waits and says so, and starts once the first is closed.
    const second = await phonePage(browser);
    await second.page.goto(url, { waitUntil: 'load' });
    await sleep(1000);
    const secondTexts = await pageTexts(second.page);
    await second.page.screenshot({ path: path.join(outDir, 'second-tab.png') });
    check('a second tab says the game is open elsewhere and does not start',
          /already open in another tab/.test(secondTexts.message) &&
          !second.requested.some((address) => address.endsWith('hexpop.js')), secondTexts.message);

    // Site data cleared while the game is open closes its IndexedDB connection: the next save
    // opens a new one, and the save is there after the next start.
    const origin = new URL(home).origin;
    const firstCdp = await first.page.createCDPSession();
    await firstCdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
    const linesBeforeClearing = first.lines.length;
    await first.page.evaluate(() => Module.hexpopSyncSaves());  // what the game calls after each save
    await waitForLine(first.lines, /saves written to IndexedDB/, 20000, linesBeforeClearing);
    check('a save after the connection was closed reaches IndexedDB again', true);
    await firstCdp.detach();
    allLines.push(...first.lines);
    await first.page.close();
    await waitForLine(second.lines, kRecordLine, 60000);
    check('the waiting tab starts once the first is closed and loads the record saved there',
          hasLine(second.lines, /save record loaded/) && !(await pageTexts(second.page)).message);

    // Saving that keeps failing is said on screen; the next save that works takes it away.
    const secondCdp = await second.page.createCDPSession();
    await second.page.evaluate(() => {
      window.hexpopOpen = IDBFactory.prototype.open;
      IDBFactory.prototype.open = () => { throw new DOMException('refused', 'UnknownError'); };
    });
    await secondCdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
    await second.page.evaluate(() => Module.hexpopSyncSaves());
    await sleep(5500);  // three attempts, 4.2 s apart in all
    const refused = await pageTexts(second.page);
    await second.page.screenshot({ path: path.join(outDir, 'saving-off.png') });
    check('saving that fails is said on screen', /Saving is off/.test(refused.notice), refused.notice || 'no notice');
    await second.page.evaluate(() => { IDBFactory.prototype.open = window.hexpopOpen; });
    const linesBeforeRecovery = second.lines.length;
    await second.page.evaluate(() => Module.hexpopSyncSaves());
    await waitForLine(second.lines, /saves written to IndexedDB/, 20000, linesBeforeRecovery);
    check('a save that works again takes the notice away', !(await pageTexts(second.page)).notice);
    await secondCdp.detach();

    // Offline: the cached copy opens, plays a shot, and the save is there.
    await second.page.setOfflineMode(true);
    await second.page.reload({ waitUntil: 'load' });
    second.lines.length = 0;
    second.times.length = 0;
    await waitForLine(second.lines, kRecordLine, 60000);
    await sleep(1500);
    const offlineShots = await shootOnce(second);
    check('offline, the page reloads from its copy, plays a shot and keeps the save',
          hasLine(second.lines, /save record loaded/) && offlineShots === 1, `${offlineShots} shots`);
    check('offline, the music comes from the copy too', hasLine(second.lines, /AC_MAIN_MUSIC\.ogg arrived/));
    await second.page.setOfflineMode(false);
    allLines.push(...second.lines);
    await second.page.close();

    await browser.close();
    browser = await launch(profileDir);
    const again = await openGame(browser, url);
    const recordAgain = again.lines.find((line) => kRecordLine.test(line));
    check('a restarted browser loads the same saved record',
          hasLine(again.lines, /save record loaded/) && recordAgain === record);
    allLines.push(...again.lines);
    await again.page.close();

    // No IndexedDB, or one that never answers: the game plays without saves and says so.
    const withoutSaves = [
      ['without IndexedDB', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
      ['with an IndexedDB that never answers', () => { IDBFactory.prototype.open = () => ({}); }],
    ];
    for (const [name, prepare] of withoutSaves) {
      const started = Date.now();
      const game = await openGame(browser, url, prepare);
      const { notice } = await pageTexts(game.page);
      await game.page.screenshot({ path: path.join(outDir, `${name.replace(/ /g, '-')}.png`) });
      check(`${name} the game plays, saying progress will not be kept`,
            /Progress will not be kept/.test(notice) && Date.now() - started < 20000, notice || 'no notice');
      allLines.push(...game.lines);
      await game.page.close();
    }

    for (const feature of ['WebAssembly', 'WebGL']) {
      const { message, loadedGame } = await messageWithout(browser, url, feature);
      check(`without ${feature} the page says so`, message.includes(feature), message || 'no message');
      check(`without ${feature} the game is not loaded`, !loadedGame);
    }
    const errors = allLines.filter((line) => /page error|Aborted|exception/i.test(line));
    check('no page errors', errors.length === 0, errors.join(' | '));
  } finally {
    await browser.close();
    server.close();
    for (const dir of [coldProfile, profileDir]) fs.rmSync(dir, { recursive: true, force: true });
  }
  console.log(`web test: ${passed} of ${passed + failures.length} checks passed`);
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.error('web test failed: ' + (error.stack ?? error));
  console.log(`web test: ${passed} of ${passed + failures.length + 1} checks passed`);
  process.exit(1);
});
