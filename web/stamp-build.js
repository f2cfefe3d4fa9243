// Stamps a built page with its build, a hash of everything the page is made
// of: the HTML names its code and data with it (so a page always takes the
// files of its own build, from the network or from the kept copy), and the
// service worker (worker.js, made from web/worker.js) holds it with each
// file's SHA-256, so a new build is a new worker, which keeps the new files
// whole. Stamping again gives the same page.
//   node web/stamp-build.js PAGE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// Every file of the page that the worker keeps: these and each pack that
// packs.json names (web/make-packs.js). The code and the assets are asked
// for with the build in their address.
const shell = ['index.html', 'index.js', 'index.wasm', 'packs.json', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
const isVersioned = (name) => ['index.js', 'index.wasm', 'packs.json'].includes(name) || name.startsWith('packs/');

const sha256 = (body) => crypto.createHash('sha256').update(body).digest('hex');
const script = /src="index\.js(\?v=[0-9a-f]*)?"/;
const meta = /<meta name="morvane-build" content="[0-9a-f]*">/;
// The files the page asks for ahead (<link rel=preload>), by the address its code then fetches.
const preload = /(<link rel="preload" href=")([^"?]+)(\?v=[0-9a-f]*)?"/g;

// The HTML as linked, before any stamp.
const unstamped = (html) => html.replace(script, 'src="index.js"').replace(meta, '<meta name="morvane-build" content="">')
  .replace(preload, '$1$2"');

function stamp(folder) {
  const read = (name) => fs.readFileSync(path.join(folder, name));
  const html = unstamped(read('index.html').toString());
  if (!script.test(html) || !meta.test(html)) throw new Error('index.html lacks the script of index.js or the build meta tag');
  const names = [...shell, ...JSON.parse(read('packs.json')).packs.map((pack) => `packs/${pack.name}.pack`)];
  const contents = names.map((name) => (name === 'index.html' ? html : read(name)));
  const build = sha256(names.map((name, i) => `${name} ${sha256(contents[i])}\n`).join('')).slice(0, 20);

  for (const [, , name] of html.matchAll(preload))
    if (!isVersioned(name) || !names.includes(name)) throw new Error(`index.html preloads ${name}, which is not a file of the build`);
  const stamped = html.replace(script, `src="index.js?v=${build}"`)
    .replace(meta, `<meta name="morvane-build" content="${build}">`)
    .replace(preload, `$1$2?v=${build}"`);
  fs.writeFileSync(path.join(folder, 'index.html'), stamped);
  const files = {};
  names.forEach((name, i) => {
    files[isVersioned(name) ? `${name}?v=${build}` : name] = sha256(name === 'index.html' ? stamped : contents[i]);
  });
  const worker = fs.readFileSync(path.join(__dirname, 'worker.js'));
  fs.writeFileSync(path.join(folder, 'worker.js'),
    `'use strict';\nconst build = '${build}';\nconst files = ${JSON.stringify(files, null, 2)};\n\n${worker}`);
  return build;
}

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node web/stamp-build.js PAGE_DIR');
    process.exit(2);
  }
  try {
    stamp(folder);
  } catch (e) {
    console.error(`stamp-build.js: ${e.message}`);
    process.exit(1);
  }
}

module.exports = { stamp };
