// The web page build in headless Chromium: it loads and draws quickly, the
// player gets from boot to a main-story card with real clicks on the canvas,
// the run survives a reload, and the page query starts Classic Chaos only
// when that replaces no saved run.
//
//   ZT_WEB_PAGE=build/web/page node --test tests/web/
//
// The page is served from this process on a loopback port, which also counts
// the bytes the browser downloads.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = fileURLToPath(new URL('.', import.meta.url));
const PAGE = resolve(process.env.ZT_WEB_PAGE || join(here, '../../build/web/page'));
const CHROMIUM = process.env.ZT_CHROMIUM || '/usr/bin/chromium';
const MB = 1e6;
const FIRST_FRAME_MS = 3000;
const DOWNLOAD_BYTES = 40 * MB;

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

let server;
let base;
let browser;
let served = 0;

before(async () => {
  assert.ok(existsSync(join(PAGE, 'index.html')), `no page built in ${PAGE} (scripts/web.sh build)`);
  server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(PAGE, path === '/' ? 'index.html' : path));
    if (!file.startsWith(PAGE + sep) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const body = readFileSync(file);
    served += body.length;
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(body);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
  });
});

after(async () => {
  await browser?.close();
  await new Promise((ok) => (server ? server.close(ok) : ok()));
});

// A fresh browser profile (its own IndexedDB) with one page, 1280x720.
async function freshPage(t) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  t.after(() => context.close());
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => {
    if (/Aborted|RuntimeError|exception/i.test(m.text())) problems.push(m.text());
  });
  page.problems = problems;
  return page;
}

async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._zt_web_state())));
}

async function waitFor(page, what, check, timeout = 15000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    assert.deepEqual(page.problems, [], `the page failed while waiting for ${what}`);
    last = await state(page).catch(() => undefined);
    if (last && check(last)) return last;
    await page.waitForTimeout(100);
  }
  assert.fail(`timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
}

const onScreen = (path) => (s) => s.screen === path;
const MENU = 'scenes/menus/main_menu';
const MODES = 'scenes/menus/mode_select';
const STORY = 'scenes/game/reigns_day';
const DAY = 'scenes/game/day_screen';

// Clicks the middle of the named control with the mouse, as a player would.
async function click(page, name) {
  const rect = await page.evaluate((n) => Module.UTF8ToString(Module.ccall('zt_web_rect', 'number', ['string'], [n])), name);
  assert.notEqual(rect, '', `no visible ${name} on screen`);
  const [x, y, w, h] = rect.split(' ').map(Number);
  await page.mouse.click(x + w / 2, y + h / 2);
}

// Loads the page and waits until the game has drawn its first frame.
async function open(page, query = '') {
  await page.goto(base + query);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.ztFirstFrame !== undefined, null, {
    timeout: 20000,
  });
  return page.evaluate(() => Module.ztFirstFrame);
}

// The saved files have reached IndexedDB since `syncs` write-backs.
async function persisted(page, syncs) {
  await page.waitForFunction((n) => Module.ztSyncs > n, syncs, { timeout: 10000 });
  assert.equal(await page.evaluate(() => Module.ztSyncErrors), 0);
}

async function startMainStory(page) {
  await waitFor(page, 'the main menu', onScreen(MENU));
  await click(page, 'NewGameBtn');
  await waitFor(page, 'mode select', onScreen(MODES));
  const syncs = await page.evaluate(() => Module.ztSyncs);
  await click(page, 'StartBtn');
  const s = await waitFor(page, 'a main-story card', (st) => st.screen === STORY && st.card !== '');
  await persisted(page, syncs);
  return s;
}

test('the page draws its first frame quickly and downloads under 40 MB', async (t) => {
  const page = await freshPage(t);
  served = 0;
  const firstFrame = await open(page);
  await waitFor(page, 'the main menu', onScreen(MENU));
  // The effects and voices follow the first frame in a package of their own.
  await page.waitForFunction(() => FS.analyzePath('/game/assets/audio/sfx/ui_bong.ogg').exists, null, { timeout: 10000 });
  const bytes = served;
  t.diagnostic(`first frame ${Math.round(firstFrame)} ms, download ${(bytes / MB).toFixed(1)} MB`);
  assert.ok(firstFrame < FIRST_FRAME_MS, `first frame after ${Math.round(firstFrame)} ms`);
  assert.ok(bytes < DOWNLOAD_BYTES, `downloaded ${(bytes / MB).toFixed(1)} MB`);
});

test('boot to a main-story card with clicks; after a reload Continue finds the same run', async (t) => {
  const page = await freshPage(t);
  await open(page);
  const run = await startMainStory(page);
  assert.equal(run.mode, 'main_story');
  assert.equal(await page.evaluate(() => Module.SDL2?.audioContext?.state), 'running', 'sound starts on the first tap');

  await page.reload();
  await page.waitForFunction(() => Module.ztFirstFrame !== undefined);
  const back = await waitFor(page, 'the main menu after the reload', onScreen(MENU));
  assert.equal(back.has_save, true);
  await click(page, 'ContinueBtn');
  const again = await waitFor(page, 'the main-story screen', onScreen(STORY));
  assert.equal(again.mode, 'main_story');
  assert.equal(again.card, run.card);
  assert.equal(again.day, run.day);
});

for (const query of ['?mode=sandbox', '?MODE=Classic']) {
  test(`${query} with no save opens the day screen of a new Classic Chaos run`, async (t) => {
    const page = await freshPage(t);
    await open(page, query);
    const s = await waitFor(page, 'the day screen', (st) => st.screen === DAY);
    assert.equal(s.mode, 'sandbox');
    assert.equal(s.has_save, true);
  });
}

test('?mode=sandbox over a saved run leaves the run and shows the menu', async (t) => {
  const page = await freshPage(t);
  await open(page);
  const run = await startMainStory(page);
  await open(page, '?mode=sandbox');
  const s = await waitFor(page, 'the main menu', onScreen(MENU));
  await page.waitForTimeout(500);
  const later = await state(page);
  assert.equal(later.screen, MENU);
  assert.equal(later.mode, 'main_story');
  assert.equal(later.card, run.card);
  assert.equal(s.has_save, true);
});

test('?thai=1 reaches the game, whose captions stay English while Thai captions are switched off in this build', async (t) => {
  const page = await freshPage(t);
  await open(page, '?thai=1');
  assert.deepEqual(await page.evaluate(() => Module.arguments.slice(0, 2)), ['--query', 'thai=1']);
  const s = await waitFor(page, 'the main menu', onScreen(MENU));
  assert.equal(s.spoken_caption_en, true);
});
