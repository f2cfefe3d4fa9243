// The page's packs (web/make-packs.js) hold what the game needs where it
// needs it: each level, played by the autoplay with both patients from an
// asset folder of only the packs the page waits for before it, finds every
// picture and sound it asks for; the menus find theirs, with every level's
// tile and the bursts and cheers of a choice, in the packs before the
// levels'; the first loading screen finds all it shows in the start pack
// alone, all but the music, which comes in a pack of its own right behind
// it (the page plays it when it lands); and the packs hold
// every asset once (but the page's icons, which are the page's own files).
// MORVANE_ASSETS names the generated assets, MORVANE_GAME the desktop game
// (ctest sets both).
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const { execFile } = require('node:child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { makePacks } = require('../../web/make-packs.js');

const assets = path.resolve(process.env.MORVANE_ASSETS || 'build/bin/assets');
const game = path.resolve(process.env.MORVANE_GAME || 'build/bin/morvane');

// The packs' files written out as the page writes them, into a folder of their own.
function unpack(page, index, names) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-packs-'));
  for (const name of names) {
    const pack = index.packs.find((p) => p.name === name);
    const body = fs.readFileSync(path.join(page, 'packs', `${name}.pack`));
    let at = 0;
    for (const [file, size] of pack.files) {
      fs.mkdirSync(path.dirname(path.join(dir, file)), { recursive: true });
      fs.writeFileSync(path.join(dir, file), body.subarray(at, at + size));
      at += size;
    }
  }
  return dir;
}

const play = (args) => new Promise((resolve) => {
  execFile(game, args, { maxBuffer: 64 << 20 }, (error, stdout, stderr) => resolve({ code: error ? error.code : 0, out: stdout + stderr }));
});

test('each level finds all it asks for in the packs the page waits for, and every asset is in one pack', async () => {
  const page = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-page-'));
  const unpacked = [];
  try {
    const index = makePacks(assets, page);
    const packed = index.packs.flatMap((p) => p.files.map(([file]) => file)).sort();
    assert.strictEqual(new Set(packed).size, packed.length, 'a file in two packs');
    const walk = (dir, prefix = '') => fs.readdirSync(dir, { withFileTypes: true })
      .flatMap((e) => (e.isDirectory() ? walk(path.join(dir, e.name), `${prefix}${e.name}/`) : [prefix + e.name]));
    // Every file but the page's icons.
    assert.deepStrictEqual(packed, walk(assets).filter((f) => !/^PageIcon/.test(f)).sort());
    const runs = [];
    for (const [level, names] of Object.entries(index.levels)) {
      const dir = unpack(page, index, names);
      unpacked.push(dir);
      for (const character of ['boy', 'girl'])
        runs.push(play(['--headless', '--autoplay', '--level', level, '--character', character, '--assets', dir])
          .then(({ code, out }) => ({ level, character, code, missing: out.split('\n').filter((l) => /missing|unreadable/.test(l)) })));
    }
    for (const run of await Promise.all(runs)) {
      assert.strictEqual(run.code, 0, `level ${run.level}, ${run.character}: exit ${run.code}`);
      assert.deepStrictEqual(run.missing, [], `level ${run.level}, ${run.character}`);
    }
  } finally {
    for (const dir of unpacked) fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(page, { recursive: true, force: true });
  }
});

test('the menus find their pictures and sounds, every level\'s tile and a choice\'s cheer with them, before the levels\' packs are in', async () => {
  const page = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-page-'));
  let dir;
  try {
    const index = makePacks(assets, page);
    dir = unpack(page, index, ['start', 'music', 'menus']);
    // Through the title and the patient select to the level select, and its pages turned.
    const script = path.join(dir, 'menus.txt');
    fs.writeFileSync(script, 'wait 8\ntap 300 275\nwait 3.5\ntap 150 225\nwait 1\ntap 200 500\nwait 2\n' +
      'tap 668 200\nwait 1\ntap 668 200\nwait 1\n');
    const { code, out } = await play(['--headless', '--script', script, '--trace', path.join(dir, 'trace.jsonl'), '--assets', dir]);
    assert.strictEqual(code, 0, out);
    // Nothing the menus show or play is missing: a child's first choices burst and cheer.
    assert.deepStrictEqual(out.split('\n').filter((l) => /missing|unreadable/.test(l)), []);
    assert.match(fs.readFileSync(path.join(dir, 'trace.jsonl'), 'utf8'), /"scene":"LevelScreen"/);
  } finally {
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(page, { recursive: true, force: true });
  }
});

test('the first loading screen, up to its Play button, finds all it shows and plays in the start pack but the music, which comes right behind it', async () => {
  const page = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-page-'));
  let dir;
  try {
    const index = makePacks(assets, page);
    assert.deepStrictEqual(index.packs.slice(0, 2).map((p) => p.name), ['start', 'music']);
    assert.deepStrictEqual(index.packs[1].files.map(([file]) => file.replace(/\.(wav|ogg)$/, '')), ['MVR_010421BGMUSIC']);
    dir = unpack(page, index, ['start']);
    const script = path.join(dir, 'loading.txt');
    fs.writeFileSync(script, 'wait 6.2\n');
    const { code, out } = await play(['--headless', '--script', script, '--assets', dir]);
    assert.strictEqual(code, 0, out);
    assert.deepStrictEqual(out.split('\n').filter((l) => /missing|unreadable/.test(l)), ['morvane: missing sound: MVR_010421BGMUSIC.mp3']);
  } finally {
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(page, { recursive: true, force: true });
  }
});
