// Writes a Brotli copy (NAME.br) beside each file of a built page that it
// makes smaller, for web/serve.js to send browsers that take Brotli: the
// code comes a fifth smaller than gzipped, which on a slow network is a
// second less before the first frame. Brotli's best setting is slow (some
// seconds for the code), so it is done once, as the page is built, and only
// for files changed since; the copies of files gone go too.
//   node web/compress-page.js PAGE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// A copy must save at least this share to be kept (pictures and sounds hardly shrink).
const kWorthIt = 0.97;

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]));
}

function compress(folder) {
  const all = files(folder);
  for (const file of all.filter((f) => f.endsWith('.br'))) if (!fs.existsSync(file.slice(0, -3))) fs.rmSync(file);
  for (const file of all.filter((f) => !f.endsWith('.br'))) {
    const copy = `${file}.br`;
    const source = fs.statSync(file);
    if (fs.existsSync(copy) && fs.statSync(copy).mtimeMs >= source.mtimeMs) continue;
    const body = fs.readFileSync(file);
    const packed = zlib.brotliCompressSync(body, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    });
    if (packed.length <= body.length * kWorthIt) fs.writeFileSync(copy, packed);
    else fs.rmSync(copy, { force: true });
  }
}

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node web/compress-page.js PAGE_DIR');
    process.exit(2);
  }
  compress(folder);
}

module.exports = { compress };
