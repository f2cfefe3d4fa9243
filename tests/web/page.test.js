// The game's page in headless Chromium (Debian's), driven by Playwright: it
// draws the loading screen in the window's middle with black bars, a real
// touch starts the sound and presses Play on to the title, Escape is the
// back key, and level 1's autoplay plays to its end; and the browser's
// console shows no error.
// The page's folder comes from MORVANE_PAGE (make test sets it).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../../web/serve.js');

const folder = path.resolve(process.env.MORVANE_PAGE || 'build-web/page');
// The emulated screen the page shows by default, in design units (y up).
const screen = { width: 768, height: 1024 };
const phone = { width: 390, height: 844 };

let server, browser, base;

before(async () => {
  server = await serve(folder, '127.0.0.1', 0);
  base = `http://127.0.0.1:${server.address().port}/`;
  // Playwright lets pages play sound untouched; the page must live with the browsers' rule.
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// Opens the page at `query` in a touch window of `viewport`; collects what it
// prints and every error the browser reports.
async function openPage(query, viewport = phone) {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: false });
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  const waiters = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
    lines.push(message.text());
    for (const w of waiters) if (w.pattern.test(message.text())) w.resolve();
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => errors.push(`request: ${request.url()} ${request.failure().errorText}`));
  page.on('response', (response) => {
    if (response.status() >= 400) errors.push(`response: ${response.status()} ${response.url()}`);
  });
  // Resolves once a printed line matches, or fails after `seconds`.
  const printed = (pattern, seconds) => {
    if (lines.some((line) => pattern.test(line))) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no line like ${pattern} within ${seconds} s`)), seconds * 1000);
      waiters.push({ pattern, resolve: () => (clearTimeout(timer), resolve()) });
    });
  };
  await page.goto(base + query);
  return { page, lines, errors, printed, close: () => context.close() };
}

// The time from the page's start to its first drawn frame, in milliseconds,
// once it is drawn. (Playwright runs what it evaluates as if the player had
// touched the page, so a test of the sound evaluates nothing before it.)
async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, null, { timeout: 30000 });
  return page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime);
}

// Does `act` every quarter of a second until `awaited` settles, as a player
// tries again: the game takes a button or a key only once it is ready.
async function repeatUntil(awaited, act) {
  let settled = false;
  awaited.then(() => (settled = true), () => (settled = true));
  for (let i = 0; i < 120 && !settled; ++i) {
    await act();
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  await awaited;
}

// Where a point of the screen (design units) lies in the window, the screen
// being fitted in the middle with its shape kept.
function windowPoint(viewport, x, y) {
  const scale = Math.min(viewport.width / screen.width, viewport.height / screen.height);
  const left = (viewport.width - screen.width * scale) / 2, top = (viewport.height - screen.height * scale) / 2;
  return { x: left + x * scale, y: top + (screen.height - y) * scale };
}

// The canvas as the player sees it, read by the browser's own PNG decoder
// from a screenshot: the colours at `points` (window pixels) and how many
// colours there are (in steps of 16 for each of red, green and blue).
async function lookAt(page, points) {
  const png = await page.locator('#canvas').screenshot();
  return page.evaluate(async ({ data, points }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const at = ({ x, y }) => {
      const i = (Math.round(y) * image.width + Math.round(x)) * 4;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    };
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4)
      colours.add(((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4));
    return { width: image.width, height: image.height, colours: colours.size, at: points.map(at) };
  }, { data: png.toString('base64'), points });
}

test('the loading screen fills the window, its shape kept by black bars, as the window changes', async (t) => {
  const run = await openPage('', phone);
  const ms = await firstFrame(run.page);
  t.diagnostic(`first frame drawn ${Math.round(ms)} ms after the page began loading`);
  const windows = [
    { viewport: phone, bars: 'top and bottom' },
    { viewport: { width: 1024, height: 600 }, bars: 'left and right' },
  ];
  for (const { viewport, bars } of windows) {
    await run.page.setViewportSize(viewport);
    // Two frames, so the game has drawn at the new size.
    await run.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    // Just outside the screen, the bars; just inside its corners, the screen.
    const { width, height } = viewport;
    const outside = bars === 'top and bottom'
      ? [{ x: width / 2, y: 2 }, { x: width / 2, y: height - 3 }]
      : [{ x: 2, y: height / 2 }, { x: width - 3, y: height / 2 }];
    const inside = [windowPoint(viewport, 4, 4), windowPoint(viewport, screen.width - 4, screen.height - 4)];
    const seen = await lookAt(run.page, [...outside, ...inside]);
    const where = `${width}x${height}`;
    assert.deepStrictEqual([seen.width, seen.height], [width, height], `${where}: the canvas fills the window`);
    for (const colour of seen.at.slice(0, 2)) assert.deepStrictEqual(colour, [0, 0, 0], `${where}: a black bar ${bars}`);
    for (const colour of seen.at.slice(2))
      assert.notDeepStrictEqual(colour, [0, 0, 0], `${where}: the screen reaches the bars`);
    // The loading screen's pictures: colours in plenty, not one flat fill.
    assert.ok(seen.colours >= 8, `${where}: ${seen.colours} colours on the canvas`);
  }
  assert.deepStrictEqual(run.errors, []);
  await run.close();
});

test('a real touch starts the sound and presses Play, on to the title, where Escape ends the game', async () => {
  // Four times as fast, so the Play button comes up in two seconds.
  const run = await openPage('?trace&speed=4');
  // The sound is opened before the first scene comes up.
  await run.printed(/"scene":"LoadingScreen"/, 30);
  const sound = () => run.page.evaluate(() => Module.SDL2.audioContext.state);
  assert.strictEqual(await sound(), 'suspended', 'no sound before the first touch');
  // Play is at (300, 275) once it has come up.
  const play = windowPoint(phone, 300, 275);
  await repeatUntil(run.printed(/"scene":"MainScreen"/, 30), () => run.page.touchscreen.tap(play.x, play.y));
  assert.strictEqual(await sound(), 'running', 'the sound is on after the first touch');
  // Escape is the back key: on the title it ends the game, and the page offers
  // to start again. (Keys wait while the title fades in.)
  await repeatUntil(run.printed(/"ev":"quit"/, 30), () => run.page.keyboard.press('Escape'));
  assert.match(await run.page.locator('#status').innerText(), /Touch to play again/);
  assert.deepStrictEqual(run.errors, []);
  await run.close();
});

test("level 1's autoplay plays to its end in the page", async (t) => {
  const run = await openPage('?autoplay&level=1&trace&speed=100');
  const started = Date.now();
  await run.printed(/"ev":"complete","level":1\b/, 60);
  await run.printed(/^autoplay: level 1 finished$/, 5);
  t.diagnostic(`level 1 played in ${((Date.now() - started) / 1000).toFixed(1)} s at a hundred times the speed`);
  // Every stage came up, one after another.
  const stages = run.lines.filter((line) => /"ev":"stage","level":1,/.test(line)).map((line) => JSON.parse(line).stage);
  assert.ok(stages.length > 1, `${stages.length} stages`);
  assert.deepStrictEqual(stages, stages.map((_, i) => i + 1));
  assert.deepStrictEqual(run.errors, []);
  await run.close();
});
