// The game's page in headless Chromium (Debian's), driven by Playwright: it
// draws the loading screen in the window's middle with black bars, a real
// touch starts the sound and presses Play on to the title, Escape is the
// back key, and level 1's autoplay plays to its end; once visited it can be
// installed and plays offline, and a new build replaces the kept one on the
// next visit online; on a phone's touch screen on its side, real touch
// gestures play level 1's first stage; and the browser's console shows no
// error.
// With no address keys the page plays the phone's own screen in the fit
// layout: on a phone-sized touch screen at three pixels a point the game
// fills the window, with no black row or column at its edges, and real
// touches play from the loading screen's Play into level 1 and through its
// first stage.
// The page's folder comes from MORVANE_PAGE (make test sets it).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../../web/serve.js');
const { stamp } = require('../../web/stamp-build.js');

const folder = path.resolve(process.env.MORVANE_PAGE || 'build-web/page');
// The design area, in design units (y up): the screen of `?size=768x1024`,
// and the middle of the page's own screen in the fit layout.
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

// Collects what a page prints and every error the browser reports; `clear`
// forgets the lines so far (before the page is loaded again).
function watch(page) {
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
  const clear = () => {
    lines.length = 0;
    waiters.length = 0;
  };
  return { page, lines, errors, printed, clear };
}

// Opens the page at `query` in a touch window of `viewport`, watched.
async function openPage(query, viewport = phone) {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: false });
  const page = await context.newPage();
  const run = watch(page);
  await page.goto(base + query);
  return { ...run, close: () => context.close() };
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

// Where a point of the design (design units) lies in the window: the design
// area is fitted in the middle with its shape kept, whether the screen is a
// 768x1024 one shown with bars or the window's own in the fit layout.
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

test('a 768x1024 screen fills the window, its shape kept by black bars, as the window changes', async (t) => {
  const run = await openPage('?size=768x1024', phone);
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

// The colours along the canvas's four edges, a few pixels in (window pixels).
async function edgesOf(page, viewport) {
  const points = [];
  for (let i = 0; i <= 20; ++i) {
    const x = 1 + ((viewport.width - 3) * i) / 20, y = 1 + ((viewport.height - 3) * i) / 20;
    points.push({ x, y: 1 }, { x, y: viewport.height - 2 }, { x: 1, y }, { x: viewport.width - 2, y });
  }
  return (await lookAt(page, points)).at;
}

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

// Level 1 played by its autoplay (the page opened with `autoplay`): it ends,
// every stage having come up one after another; the seconds it took.
async function level1Autoplayed(run) {
  const started = Date.now();
  await run.printed(/"ev":"complete","level":1\b/, 60);
  await run.printed(/^autoplay: level 1 finished$/, 5);
  // From the game's start on: a page left behind may have had the last word.
  const start = run.lines.findLastIndex((line) => /"scene":"LoadingScreen"/.test(line));
  const stages = run.lines.slice(Math.max(start, 0)).filter((line) => /"ev":"stage","level":1,/.test(line))
    .map((line) => JSON.parse(line).stage);
  assert.ok(stages.length > 1, `${stages.length} stages`);
  assert.deepStrictEqual(stages, stages.map((_, i) => i + 1));
  return (Date.now() - started) / 1000;
}

test("level 1's autoplay plays to its end in the page", async (t) => {
  const run = await openPage('?autoplay&level=1&trace&speed=100');
  const seconds = await level1Autoplayed(run);
  t.diagnostic(`level 1 played in ${seconds.toFixed(1)} s at a hundred times the speed`);
  assert.deepStrictEqual(run.errors, []);
  await run.close();
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A copy of the page served on its own, so that a test can take the network
// away (nothing answers at its address) and build the page anew.
async function servedCopy() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-page-'));
  fs.cpSync(folder, dir, { recursive: true });
  const site = { dir, server: await serve(dir, '127.0.0.1', 0) };
  site.port = site.server.address().port;
  site.address = `http://127.0.0.1:${site.port}/`;
  site.stop = () => {
    const server = site.server;
    site.server = null;
    if (!server) return Promise.resolve();
    return new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    });
  };
  site.start = async () => {
    site.server = await serve(dir, '127.0.0.1', site.port);
  };
  site.remove = async () => {
    await site.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  };
  return site;
}

// The page built anew: its HTML changed, stamped as the build stamps it; the new build.
function buildAnew(dir, mark) {
  const file = path.join(dir, 'index.html');
  fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace('<body>', `<body>\n<!-- ${mark} -->`));
  return stamp(dir);
}

// The build of the page on show, as its HTML names it.
const shownBuild = (page) => page.evaluate(() => document.querySelector('meta[name="morvane-build"]').content);

// What the browser keeps for the page: its caches and whether a worker serves it.
const kept = (page) => page.evaluate(async () => ({
  caches: await caches.keys(),
  served: Boolean(navigator.serviceWorker.controller),
}));

// Waits until the page is served by the worker of `build`, whose copy is the only one kept.
async function keptWhole(page, build) {
  const wanted = { caches: [`morvane-${build}`], served: true };
  let state;
  for (let i = 0; i < 120; ++i) {
    state = await kept(page);
    if (JSON.stringify(state) === JSON.stringify(wanted)) return;
    await sleep(250);
  }
  assert.deepStrictEqual(state, wanted, `build ${build} kept`);
}

test('once visited, the page installs and plays level 1 offline; a new build is served on the next visit online', async (t) => {
  const site = await servedCopy();
  // A browser with a profile of its own: an incognito one installs nothing.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    viewport: phone,
    hasTouch: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const run = watch(page);
  // Offline: the browser's offline mode, and nothing answers at the page's address
  // (once the page has every pack, which it fetches while online).
  const allPacks = () => page.evaluate(() => Module.packsFetched);
  const offline = async () => {
    await allPacks();
    await context.setOffline(true);
    await site.stop();
  };
  const online = async () => {
    await site.start();
    await context.setOffline(false);
  };
  // What the page printed before is forgotten once the new one has taken its place;
  // the page is left once it has every pack (else leaving it stops their fetches).
  const reload = async () => {
    await allPacks();
    await page.reload({ waitUntil: 'commit' });
    run.clear();
    await page.waitForLoadState('load');
  };
  try {
    await page.goto(`${site.address}?autoplay&level=1&trace&speed=100`);
    const first = await shownBuild(page);
    assert.match(first, /^[0-9a-f]{20}$/);
    await level1Autoplayed(run);
    await keptWhole(page, first);
    // Installable: the browser finds the manifest, its icons and the worker as they must be.
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, []);
    const manifest = JSON.parse(fs.readFileSync(path.join(site.dir, 'manifest.webmanifest'), 'utf8'));
    assert.deepStrictEqual([manifest.display, manifest.orientation], ['fullscreen', 'portrait']);

    await offline();
    await reload();
    t.diagnostic(`offline, level 1 played in ${(await level1Autoplayed(run)).toFixed(1)} s`);
    assert.strictEqual(await shownBuild(page), first);

    // Built anew while the page was offline: the next visit online shows the new build, whose
    // copy then replaces the old one, and plays offline in turn.
    const second = buildAnew(site.dir, 'built anew');
    assert.notStrictEqual(second, first);
    await online();
    await reload();
    assert.strictEqual(await shownBuild(page), second, 'the new build, online');
    await level1Autoplayed(run);
    // The check for a new worker that the browser makes after a visit: under
    // Playwright it does not come by itself, so the test asks for it (after the
    // offline visits it takes about a minute to answer).
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await keptWhole(page, second);
    await offline();
    await reload();
    assert.strictEqual(await shownBuild(page), second, 'the new build, offline');
    await level1Autoplayed(run);

    // A build whose files are not all its own (one replaced after the stamp, as a
    // half-copied upload leaves it) is not kept: the whole one before it stays.
    const third = buildAnew(site.dir, 'built again');
    fs.appendFileSync(path.join(site.dir, 'icon-512.png'), 'not of this build');
    await online();
    await reload();
    assert.strictEqual(await shownBuild(page), third, 'the newest page, online');
    const installed = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing;
      if (!worker) return 'no new worker';
      const settled = () => ['installed', 'activating', 'activated', 'redundant'].includes(worker.state);
      if (!settled()) await new Promise((resolve) => worker.addEventListener('statechange', () => settled() && resolve()));
      return worker.state;
    });
    assert.strictEqual(installed, 'redundant', 'the mixed build is refused');
    await keptWhole(page, second);
    await offline();
    await reload();
    assert.strictEqual(await shownBuild(page), second, 'the whole build, offline');
    await level1Autoplayed(run);
    assert.deepStrictEqual(run.errors, []);
  } finally {
    await context.close();
    await site.remove();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

// One finger's gesture through the browser's own touch input, as a phone's
// screen gives it: a press at `from`, a drag to `to`, a rub across it as a
// child rubs a tool in, and the lift (points in design units).
async function touchGesture(cdp, viewport, from, to) {
  const touch = (type, x, y) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [windowPoint(viewport, x, y)] });
  await touch('touchStart', ...from);
  for (let i = 1; i <= 10; ++i)
    await touch('touchMove', from[0] + ((to[0] - from[0]) * i) / 10, from[1] + ((to[1] - from[1]) * i) / 10);
  for (let i = 0; i < 60; ++i) {
    await touch('touchMove', to[0] + 40 * Math.sin(i * 0.5), to[1]);
    await sleep(30);
  }
  await touch('touchEnd');
}

// Plays level 1's first stage by hand, one real touch gesture a hint, until
// the second stage comes up (the hints read from the trace the page prints).
async function playFirstStage(t, run, cdp, viewport, where) {
  const events = () => run.lines.filter((line) => line.startsWith('{')).map((line) => JSON.parse(line));
  const nextStage = () => events().some((e) => e.ev === 'stage' && e.level === 1 && e.stage === 2);
  await run.printed(/"ev":"hint"/, 60);
  // Each hint played moves it on to another target, then to the next stage.
  let gestures = 0;
  while (!nextStage()) {
    assert.ok(gestures < 4, `${where}: the first stage still on after ${gestures} gestures`);
    const hints = events().filter((e) => e.ev === 'hint');
    const hint = hints[hints.length - 1];
    assert.strictEqual(hint.kind, 'move', `${where}: the first stage's hints are drags`);
    const movedOn = () => nextStage() || events().filter((e) => e.ev === 'hint').slice(hints.length)
      .some((e) => JSON.stringify(e.points) !== JSON.stringify(hint.points));
    const started = Date.now();
    await touchGesture(cdp, viewport, ...hint.points);
    ++gestures;
    t.diagnostic(`${where}: gesture ${gestures} took ${Date.now() - started} ms`);
    for (let i = 0; i < 40 && !movedOn(); ++i) await sleep(250);
    assert.ok(movedOn(), `${where}: gesture ${gestures} from ${hint.points[0]} to ${hint.points[1]} moved nothing on`);
  }
  t.diagnostic(`${where}: the first stage played by ${gestures} touch gestures`);
}

// A phone's touch screen at three pixels a point, the page opened with no
// address keys: the page plays the phone's own screen in the fit layout,
// filling the window to every edge, and a child's real touches go from the
// loading screen's Play through the title, the patient select and level 1's
// tile into level 1 and play its first stage. (The trace is switched on from
// the console, as a developer would, once the first frame is drawn.)
test("with no address keys a phone's touch screen plays its own screen, filled to every edge, by real touch from Play into level 1", async (t) => {
  const context = await browser.newContext({ viewport: phone, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const run = watch(page);
  try {
    await page.goto(base);
    const ms = await firstFrame(page);
    t.diagnostic(`first frame on a ${phone.width}x${phone.height} phone at three pixels a point drawn ${Math.round(ms)} ms after the page began loading`);
    const black = (await edgesOf(page, phone)).filter(([r, g, b]) => r < 16 && g < 16 && b < 16);
    assert.deepStrictEqual(black, [], 'no black along the edges of the window');
    await page.evaluate(() => (Module.showTrace = true));
    const tapUntil = async (x, y, pattern) => {
      const at = windowPoint(phone, x, y);
      const started = Date.now();
      await repeatUntil(run.printed(pattern, 60), () => page.touchscreen.tap(at.x, at.y));
      t.diagnostic(`touch at (${x}, ${y}) until ${pattern}: ${Date.now() - started} ms`);
    };
    // The loading screen's Play, the title's Play, the boy, level 1's tile: where each comes to rest.
    await tapUntil(300, 275, /"scene":"MainScreen"/);
    await tapUntil(150, 225, /"scene":"SubLevelScreen"/);
    await tapUntil(200, 490, /"scene":"LevelScreen"/);
    await tapUntil(215, 640, /"ev":"stage","level":1,"stage":1\b/);
    await playFirstStage(t, run, await context.newCDPSession(page), phone, 'upright, no keys');
    assert.deepStrictEqual(run.errors, []);
  } finally {
    await context.close();
  }
});

// Held sideways the page plays a portrait screen of the window's height, with
// bars; started in level 1, real touch gestures play its first stage.
test("on a phone's touch screen on its side, real touch gestures with the first tool move level 1 on", async (t) => {
  const viewport = { width: phone.height, height: phone.width };
  const context = await browser.newContext({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const run = watch(page);
  try {
    await page.goto(`${base}?level=1&trace`);
    await playFirstStage(t, run, await context.newCDPSession(page), viewport, 'sideways');
    assert.deepStrictEqual(run.errors, []);
  } finally {
    await context.close();
  }
});
