// The game's page on a slow phone: served from the built folder, opened in
// Chromium on a phone's screen (390x844 at three pixels a point, touch) with
// the CPU slowed by the DevTools protocol and the network shaped to fast 3G,
// beside a blank page under the same conditions. It prints, for each CPU
// rate and each network:
//   - the first frame and the title (the Play button pressed as soon as it
//     takes a touch), on a first visit and on a visit from the kept copy;
//   - the bytes fetched before the first frame and in all on a first visit
//     (the page's and its worker's, counted by the server);
// and, for each level, the game's own frame work (its animation frame
// callback) over a whole level played by the autoplay at real speed: median,
// p95, worst, and the frames over 16.7 ms.
//   node bench/page-bench.js [--page DIR] [--runs N] [--rates 1,4,6] [--levels 1,2,4]
//                            [--level-rates 4] [--skip-loading] [--skip-levels]
//                            [--slow-frames] [--profile DIR]
// make bench-web runs it on build-web/page.
// --slow-frames names each level frame over 16.7 ms by what happened in it:
// the game's trace events of that frame (the page opened with its trace on),
// the scene and the stage it came in. --profile DIR also records the page's
// CPU profile over each level (DIR/level<N>-<rate>x-<run>.cpuprofile, for
// DevTools) and sums each slow frame's samples by function; a page linked
// with --profiling-funcs names the game's own functions there.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../web/serve.js');

function options(argv) {
  const o = { page: 'build-web/page', runs: 3, rates: [1, 4, 6], levels: [1, 2, 4], levelRates: [4], loading: true, play: true,
    slowFrames: false, profile: null };
  const list = (v) => v.split(',').filter(Boolean).map(Number);
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--page') o.page = argv[++i];
    else if (a === '--runs') o.runs = Number(argv[++i]);
    else if (a === '--rates') o.rates = list(argv[++i]);
    else if (a === '--levels') o.levels = list(argv[++i]);
    else if (a === '--level-rates') o.levelRates = list(argv[++i]);
    else if (a === '--skip-loading') o.loading = false;
    else if (a === '--skip-levels') o.play = false;
    else if (a === '--slow-frames') o.slowFrames = true;
    else if (a === '--profile') o.profile = argv[++i];
    else throw new Error(`unknown option ${a}`);
  }
  return o;
}

// The browser: Chromium from PATH, or MORVANE_CHROMIUM.
function chromiumPath() {
  if (process.env.MORVANE_CHROMIUM) return process.env.MORVANE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (set MORVANE_CHROMIUM)');
}

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Fast 3G: 1.6 Mbps down, 750 kbps up, 150 ms round trip.
const fast3g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const networks = { fast: null, '3g': fast3g };

// Timings the page keeps for the bench: each animation frame callback's
// work, and when printed lines came (the title's scene, the autoplay's end,
// and with the trace on, the game's trace events).
function pageProbe() {
  window.__bench = { frames: [], lines: [] };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf(function benchFrame(time) {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      window.__bench.frames.push([start, performance.now() - start]);
    }
  });
  const log = console.log.bind(console);
  console.log = (...args) => {
    const text = args.join(' ');
    if (/"scene":"MainScreen"|^autoplay: |^\{"t":/.test(text)) window.__bench.lines.push([performance.now(), text]);
    // The trace's lines stay off the console: sending each to the bench would weigh on its frame.
    if (!text.startsWith('{"t":')) log(...args);
  };
}

// A page that draws one frame and loops, to read the browser's own cost against.
const blankHtml = `<!doctype html><html><head><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;height:100%;background:#000}</style></head><body><canvas id="c"></canvas><script>
let first = true;
function frame() { if (first) { first = false; performance.mark('first-frame'); } requestAnimationFrame(frame); }
requestAnimationFrame(frame);
</script></body></html>`;

// Serves `folder`, counting the bytes each response sends and when it ended (epoch ms).
async function countingServer(folder) {
  const server = await serve(folder, '127.0.0.1', 0);
  const sent = [];
  server.prependListener('request', (req, res) => {
    let bytes = 0;
    const end = res.end.bind(res);
    res.end = (body, ...rest) => {
      if (body) bytes += body.length;
      return end(body, ...rest);
    };
    res.on('finish', () => sent.push({ at: Date.now(), bytes, url: req.url }));
  });
  return { server, sent, address: `http://127.0.0.1:${server.address().port}/` };
}

async function openPhone(browser, profile, rate, network) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    ...phone,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
  await context.addInitScript(pageProbe);
  const page = context.pages()[0] || (await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  return { context, page, cdp };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The first frame's time (ms from the page's start), and the page's start (epoch ms).
async function firstFrame(page, seconds) {
  await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, null, { timeout: seconds * 1000 });
  return page.evaluate(() => ({ ms: performance.getEntriesByName('first-frame')[0].startTime, origin: performance.timeOrigin }));
}

// Presses Play (at (300, 275) of the 768x1024 screen) until the title comes; its time in ms.
async function title(page, cdp, seconds) {
  const { width, height } = phone.viewport;
  const scale = Math.min(width / 768, height / 1024);
  const x = (width - 768 * scale) / 2 + 300 * scale, y = (height - 1024 * scale) / 2 + (1024 - 275) * scale;
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const seen = await page.evaluate(() => window.__bench.lines.find(([, text]) => text.includes('MainScreen')));
    if (seen) return seen[0];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(200);
  }
  throw new Error('the title did not come');
}

// Waits until a worker serves the page and it keeps a whole copy.
async function kept(page, seconds) {
  for (let i = 0; i < seconds * 4; ++i) {
    const state = await page.evaluate(async () => ({
      served: Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
      caches: typeof caches === 'undefined' ? [] : await caches.keys(),
      whole: window.morvanePacksKept ? await window.morvanePacksKept() : true,
    }));
    if (state.served && state.caches.length > 0 && state.whole) return true;
    await sleep(250);
  }
  return false;
}

// One first visit and one visit from the kept copy of `site` at `rate` over `network`.
async function loadRun(browser, site, rate, network, blank) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-bench-'));
  const { context, page, cdp } = await openPhone(browser, profile, rate, network);
  const result = {};
  try {
    site.sent.length = 0;
    await page.goto(site.address + '?trace');
    const first = await firstFrame(page, 120);
    result.first = first.ms;
    // As the browser received them (the server sends faster than the shaped network takes).
    result.bytesBeforeFirst = await page.evaluate((end) => [...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource')].filter((e) => e.responseEnd <= end).reduce((n, e) => n + e.transferSize, 0), first.ms);
    if (!blank) result.title = await title(page, cdp, 120);
    if (!blank) {
      await kept(page, 300);
      // What is left of the first visit: the worker's fetches after the page's.
      await sleep(1000);
      result.bytesFirstVisit = site.sent.reduce((n, s) => n + s.bytes, 0);
      site.sent.length = 0;
      await page.goto(site.address + '?trace');
      result.keptFirst = (await firstFrame(page, 120)).ms;
      result.keptTitle = await title(page, cdp, 120);
    } else {
      result.bytesFirstVisit = result.bytesBeforeFirst;
    }
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  return result;
}

// Spins for `ms` in a function of its own, so that a CPU profile shows when
// the page's clock read `start`: the profile's and the page's clocks differ.
function profileMark(ms) {
  const start = performance.now();
  while (performance.now() - start < ms);
  return start;
}

// The profile's samples from `from` to `to` (ms of the page's clock) summed by
// function: by own time and by time inside (both in samples), and how many.
function profileWindow(profile, offset, from, to) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  if (!profile.parents) {
    profile.parents = new Map();
    for (const n of profile.nodes) for (const c of n.children || []) profile.parents.set(c, n.id);
    profile.times = [];
    let t = profile.startTime;
    for (const d of profile.timeDeltas) profile.times.push((t += d));
  }
  const self = new Map(), inside = new Map();
  let count = 0;
  const add = (m, k) => m.set(k, (m.get(k) || 0) + 1);
  const name = (n) => n.callFrame.functionName || `(anonymous ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber})`;
  for (let i = 0; i < profile.samples.length; ++i) {
    const at = profile.times[i] / 1000 - offset;
    if (at < from || at > to) continue;
    ++count;
    let id = profile.samples[i];
    add(self, name(byId.get(id)));
    const seen = new Set();
    for (; id !== undefined; id = profile.parents.get(id)) {
      const n = name(byId.get(id));
      if (!seen.has(n)) add(inside, n), seen.add(n);
    }
  }
  return { count, self, inside };
}

const top = (m, count, n) => [...m].sort((a, b) => b[1] - a[1]).slice(0, n)
  .map(([k, v]) => `${k} ${Math.round((100 * v) / count)}%`).join(', ');

// What each slow frame held: its trace events, the scene and stage it came
// in, and with a profile its functions. Returns the lines to print.
function slowFrameLines(frames, lines, start, end, profile) {
  const events = lines.filter(([, t]) => t.startsWith('{"t":')).map(([at, t]) => [at, JSON.parse(t)]);
  const out = [];
  let scene = '-', stage = '-', e = 0;
  const all = { self: new Map(), inside: new Map(), count: 0 };
  for (const [at, ms] of frames) {
    const inFrame = [];
    for (; e < events.length && events[e][0] <= at + ms; ++e) {
      const [when, ev] = events[e];
      if (when >= at) inFrame.push(ev);
      else if (ev.ev === 'scene') scene = ev.scene;
      else if (ev.ev === 'stage') stage = ev.stage;
    }
    if (ms <= 1000 / 60 || at <= start || at >= end) {
      for (const ev of inFrame) if (ev.ev === 'scene') scene = ev.scene; else if (ev.ev === 'stage') stage = ev.stage;
      continue;
    }
    const what = inFrame.map((ev) => [ev.ev, ev.scene || ev.file || ev.kind || ev.stage || ev.java || ''].join(' ').trim());
    const t = inFrame.length ? ` t=${inFrame[0].t}` : '';
    out.push(`  ${(at / 1000).toFixed(2)} s ${ms.toFixed(1)} ms, ${scene} stage ${stage}${t}: ${what.join('; ') || 'no event'}`);
    for (const ev of inFrame) if (ev.ev === 'scene') scene = ev.scene; else if (ev.ev === 'stage') stage = ev.stage;
    if (profile) {
      const w = profileWindow(profile.data, profile.offset, at, at + ms);
      if (w.count) out.push(`      own: ${top(w.self, w.count, 6)}`, `      inside: ${top(w.inside, w.count, 14)}`);
      for (const k of ['self', 'inside']) for (const [f, v] of w[k]) all[k].set(f, (all[k].get(f) || 0) + v);
      all.count += w.count;
    }
  }
  if (profile && all.count) out.push(`  all slow frames, own: ${top(all.self, all.count, 10)}`, `  all slow frames, inside: ${top(all.inside, all.count, 25)}`);
  return out;
}

// The game's frame work over level `level` played by the autoplay at real
// speed; with `o.slowFrames`, what its slow frames held (`slow`).
async function levelRun(browser, site, rate, level, o, run) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-bench-'));
  const { context, page, cdp } = await openPhone(browser, profile, rate, null);
  try {
    const trace = o.slowFrames ? '&trace' : '';
    await page.goto(`${site.address}?autoplay&level=${level}${trace}`);
    const start = (await firstFrame(page, 120)).ms;
    let offset = 0;
    if (o.profile) {
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
      await cdp.send('Profiler.start');
      const mark = await page.evaluate(`(${profileMark})(30)`);
      offset = mark;
    }
    await page.waitForFunction(() => window.__bench.lines.some(([, t]) => /^autoplay: level \d+ (finished|failed)/.test(t)),
      null, { timeout: 900 * 1000, polling: 1000 });
    let recorded = null;
    if (o.profile) {
      const { profile: data } = await cdp.send('Profiler.stop');
      fs.mkdirSync(o.profile, { recursive: true });
      fs.writeFileSync(path.join(o.profile, `level${level}-${rate}x-${run}.cpuprofile`), JSON.stringify(data));
      // The mark's first sample is the page's clock at `mark`.
      const byId = new Map(data.nodes.map((n) => [n.id, n]));
      let t = data.startTime, first = null;
      for (let i = 0; i < data.samples.length && first === null; ++i) {
        t += data.timeDeltas[i];
        if (byId.get(data.samples[i]).callFrame.functionName === 'profileMark') first = t;
      }
      if (first === null) throw new Error('the profile holds no mark');
      recorded = { data, offset: first / 1000 - offset };
    }
    const { frames, lines } = await page.evaluate(() => window.__bench);
    const end = lines.find(([, t]) => t.startsWith('autoplay:'));
    if (!/finished/.test(end[1])) throw new Error(end[1]);
    // The frames after the first drawn one: the level's load is the loading's.
    const work = frames.filter(([at]) => at > start && at < end[0]).map(([, ms]) => ms).sort((a, b) => a - b);
    const at = (q) => work[Math.min(work.length - 1, Math.floor(q * work.length))];
    const slow = o.slowFrames ? slowFrameLines(frames, lines, start, end[0], recorded) : [];
    // The frames up to the first drawn one, the level's scene made among them, are not counted above.
    if (o.slowFrames) slow.unshift(`  not counted, up to the first drawn frame: ${frames.filter(([at]) => at <= start).map(([, ms]) => ms.toFixed(1)).join(', ')} ms`);
    return { frames: work.length, median: at(0.5), p95: at(0.95), worst: work[work.length - 1], over: work.filter((ms) => ms > 1000 / 60).length, slow };
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const spread = (values, digits = 2) => {
  const v = values.filter((x) => x !== undefined).sort((a, b) => a - b);
  if (!v.length) return '-';
  const f = (x) => x.toFixed(digits);
  return v.length === 1 ? f(v[0]) : `${f(v[0])} / ${f(v[Math.floor(v.length / 2)])} / ${f(v[v.length - 1])}`;
};

async function main() {
  const o = options(process.argv.slice(2));
  const folder = path.resolve(o.page);
  if (!fs.existsSync(path.join(folder, 'index.html'))) throw new Error(`no page in ${folder}; build it with: make web`);
  const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-blank-'));
  fs.writeFileSync(path.join(blankDir, 'index.html'), blankHtml);
  const game = await countingServer(folder);
  const blank = await countingServer(blankDir);
  const browser = null;
  console.log(`The page in ${folder}, ${o.runs} run(s) each; figures min / median / max.`);
  try {
    if (o.loading) {
      const row = (cells) => cells.map((c, i) => c.padEnd(i === 0 ? 16 : 21)).join(' ');
      console.log(`\nLoading: seconds, and MB fetched\n${row(['', 'first frame', 'title', 'kept: first frame', 'kept: title', 'MB before 1st', 'MB first visit'])}`);
      for (const [net, conditions] of Object.entries(networks)) {
        for (const rate of o.rates) {
          for (const [name, site, isBlank] of [['blank', blank, true], ['game', game, false]]) {
            const runs = [];
            for (let r = 0; r < o.runs; ++r) runs.push(await loadRun(browser, site, rate, conditions, isBlank));
            const s = (k) => spread(runs.map((x) => (x[k] === undefined ? undefined : x[k] / 1000)));
            const mb = (k) => spread(runs.map((x) => x[k] / 1e6));
            console.log(row([`${net} ${rate}x ${name}`, s('first'), s('title'), s('keptFirst'), s('keptTitle'), mb('bytesBeforeFirst'), mb('bytesFirstVisit')]));
          }
        }
      }
    }
    if (o.play) {
      console.log('\nA level by the autoplay at real speed: the game\'s frame work (ms)');
      const row = (cells) => cells.map((c, i) => c.padEnd(i < 2 ? 7 : 21)).join(' ');
      console.log(row(['level', 'CPU', 'frames', 'median', 'p95', 'worst', 'over 16.7 ms']));
      for (const rate of o.levelRates) {
        for (const level of o.levels) {
          const runs = [];
          for (let r = 0; r < o.runs; ++r) runs.push(await levelRun(browser, game, rate, level, o, r + 1));
          const s = (k, d) => spread(runs.map((x) => x[k]), d);
          console.log(row([String(level), `${rate}x`, s('frames', 0), s('median'), s('p95'), s('worst'), s('over', 0)]));
          runs.forEach((x, r) => x.slow.length && console.log(`  run ${r + 1}, its frames over 16.7 ms:\n${x.slow.join('\n')}`));
        }
      }
    }
  } finally {
    game.server.close();
    blank.server.close();
    fs.rmSync(blankDir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`page-bench: ${error.message}`);
  process.exit(1);
});
