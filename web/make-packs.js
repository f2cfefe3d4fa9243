// Splits the page's assets into packs, each fetched on its own, so that the
// page draws its first frame once the little the loading screen needs is in:
//   start   the loading screen, the buttons' sounds, and whatever no
//           list declares
//   music   the music the game starts at once, which the page plays when
//           it lands (a loop=1 sound of the start pack's lists), fetched
//           right behind the start pack, so the first frame waits for less
//   menus   the title, the level select and the patient select, and the
//           toolkit's effects, whose bursts, cheers and slides they play too
//   levels  what every level shares (the treatment frame, the design
//           panel, the patients) and level 1, whose list also holds
//           the tools and sounds the later levels take up again
//   level2 …  each later level's own pictures and sounds, a pack for each
//           level's list (level2.txt …) in the manifest
// Each of the manifest's lists goes with its pack (a list no pack takes,
// with the start pack), and a file to the pack of the list that declares
// it (the first pack, if several do; a level's tile, which its level's list
// declares, goes with the menus, where the level select shows it); a file
// no list declares to the start pack, but for the few the game plays only
// in a level. The
// page's icons (page.txt) are the page's own files, not the game's. Each
// pack is its files end to end; PAGE_DIR/packs.json names them in order
// with their sizes. The page fetches the start pack before the game starts
// and the others behind it (web/shell.html).
//   node web/make-packs.js ASSETS_DIR PAGE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

// The numbers of the levels whose lists the manifest holds (level1.txt …), in order.
const levelNumbers = (lists) => fs.readdirSync(lists)
  .map((name) => /^level(\d+)\.txt$/.exec(name))
  .filter(Boolean)
  .map((m) => Number(m[1]))
  .sort((a, b) => a - b);

// The packs in the order the page fetches them, each with the manifest lists it takes.
function packsOf(levels) {
  const packs = [
    { name: 'start', lists: ['app.txt', 'loading.txt', 'page.txt'] },
    { name: 'music', lists: [] },
    {
      name: 'menus',
      lists: ['title.txt', 'level-select.txt', 'character-select.txt', 'tile-previews.txt', 'leave-popup.txt', 'toolkit.txt'],
    },
    { name: 'levels', lists: ['levels-shared.txt', 'treatment.txt', 'design-panel.txt', 'level1.txt'] },
  ];
  for (const n of levels) if (n > 1) packs.push({ name: `level${n}`, lists: [`level${n}.txt`] });
  return packs;
}
const kMusic = 1;
const kMenus = 2;
// A level's tile, drawn for the level select.
const isTile = (line) => /\sof=level-tile(\s|$)/.test(line);
// A sound that repeats: the music.
const isLoop = (line) => /^sound\s.*\sloop=1(\s|$)/.test(line);
// The pack of a file its line declares, in the pack of the list `order`.
const packOf = (line, order) => (isTile(line) ? kMenus : order === 0 && isLoop(line) ? kMusic : order);
// A sound several levels' lists declare, in the pack every level waits for.
const shared = { 'Level Complete particle.sound': 'levels' };
const notPacked = ['page.txt'];

// The packs a level needs, by its number.
const levelPacks = (level) => ['start', 'music', 'menus', 'levels', ...(level <= 1 ? [] : [`level${level}`])];

// "A{1..3}B" and "A{x,y}B", groups side by side as the asset generator takes them.
function expand(name) {
  const groups = [...name.matchAll(/\{([^}]*)\}/g)].map((m) => {
    const range = /^(\d+)\.\.(\d+)$/.exec(m[1]);
    if (!range) return m[1].split(',');
    const out = [];
    for (let i = Number(range[1]); i <= Number(range[2]); ++i) out.push(String(i));
    return out;
  });
  if (!groups.length) return [name];
  return groups[0].map((_, i) => {
    let k = 0;
    return name.replace(/\{[^}]*\}/g, () => groups[k++][i] ?? '');
  });
}

// A sound is found by its stem, whatever its ending (the page's are .ogg).
const key = (name) => name.replace(/\.(mp3|wav|ogg)$/, '.sound');

// The files a list's line declares.
function declared(line) {
  const words = line.split(/\s+/);
  const kind = words[0];
  if (kind === 'skeleton') return expand(words[1]).flatMap((s) => ['.json', '.atlas', '.png'].map((e) => s + e));
  // A name with spaces is quoted.
  const named = /^\S+\s+(?:"([^"]+)"|(\S+?\.(?:png|mp3|wav|ogg|plist|json)))(?:\s|$)/.exec(line);
  if (!named) return [];
  return expand(named[1] ?? named[2]);
}

function makePacks(assets, page) {
  const lists = path.join(assets, 'manifest');
  const levels = levelNumbers(lists);
  const packs = packsOf(levels);
  const home = new Map(Object.entries(shared).map(([name, pack]) => [name, packs.findIndex((p) => p.name === pack)]));
  // Each list with what it declares: the game reads a pack's lists once it lands.
  packs.forEach((pack, order) => {
    for (const list of pack.lists) home.set(`manifest/${list}`, order);
  });
  const left = new Set();
  for (const list of notPacked) {
    const file = path.join(lists, list);
    if (!fs.existsSync(file)) continue;
    for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
      const line = raw.replace(/#.*/, '').trim();
      if (line) for (const name of declared(line)) left.add(key(name));
    }
  }
  packs.forEach((pack, order) => {
    for (const list of pack.lists) {
      const file = path.join(lists, list);
      if (!fs.existsSync(file)) continue;
      for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
        const line = raw.replace(/#.*/, '').trim();
        if (!line) continue;
        for (const name of declared(line)) if (!home.has(key(name))) home.set(key(name), packOf(raw, order));
      }
    }
  });
  const files = packs.map(() => []);
  const walk = (dir, prefix) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
      const rel = prefix + entry.name;
      if (entry.isDirectory()) walk(path.join(dir, entry.name), `${rel}/`);
      else if (!left.has(key(rel))) files[home.get(key(rel)) ?? 0].push(rel);
    }
  };
  walk(assets, '');
  fs.mkdirSync(path.join(page, 'packs'), { recursive: true });
  const index = { packs: [], levels: {} };
  packs.forEach((pack, i) => {
    const bodies = files[i].map((name) => fs.readFileSync(path.join(assets, name)));
    const out = path.join(page, 'packs', `${pack.name}.pack`);
    const whole = Buffer.concat(bodies);
    if (!fs.existsSync(out) || !fs.readFileSync(out).equals(whole)) fs.writeFileSync(out, whole);
    index.packs.push({ name: pack.name, bytes: whole.length, files: files[i].map((name, k) => [name, bodies[k].length]) });
  });
  for (const n of levels) index.levels[n] = levelPacks(n);
  const json = `${JSON.stringify(index)}\n`;
  const out = path.join(page, 'packs.json');
  if (!fs.existsSync(out) || fs.readFileSync(out, 'utf8') !== json) fs.writeFileSync(out, json);
  for (const stale of fs.readdirSync(path.join(page, 'packs')))
    if (!packs.some((p) => `${p.name}.pack` === stale)) fs.rmSync(path.join(page, 'packs', stale));
  return index;
}

if (require.main === module) {
  const [assets, page] = process.argv.slice(2);
  if (!assets || !page) {
    console.error('usage: node web/make-packs.js ASSETS_DIR PAGE_DIR');
    process.exit(2);
  }
  makePacks(assets, page);
}

module.exports = { makePacks };
