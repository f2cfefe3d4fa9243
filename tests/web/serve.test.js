// The page's host (web/serve.js) sends the build's Brotli copy of a file
// (web/compress-page.js) to a browser that takes Brotli, and never a copy
// older than its file; otherwise the file gzipped or as it is. The build
// makes a copy only where it saves, and drops the copies of files gone.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../../web/serve.js');
const { compress } = require('../../web/compress-page.js');

const get = (port, name, encodings) => new Promise((resolve, reject) => {
  http.get({ port, path: `/${name}`, headers: { 'Accept-Encoding': encodings } }, (res) => {
    const parts = [];
    res.on('data', (d) => parts.push(d));
    res.on('end', () => resolve({ encoding: res.headers['content-encoding'], body: Buffer.concat(parts) }));
  }).on('error', reject);
});
const decoded = ({ encoding, body }) =>
  (encoding === 'br' ? zlib.brotliDecompressSync(body) : encoding === 'gzip' ? zlib.gunzipSync(body) : body).toString();

test('the Brotli copy goes where the browser takes it and only while it is not older than its file', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-serve-'));
  const server = await serve(dir, '127.0.0.1', 0);
  const { port } = server.address();
  try {
    const code = 'var game = "morvane";\n'.repeat(500);
    fs.writeFileSync(path.join(dir, 'index.js'), code);
    fs.writeFileSync(path.join(dir, 'noise.png'), require('crypto').randomBytes(4000));
    fs.writeFileSync(path.join(dir, 'gone.js.br'), 'a copy of a file the build no longer has');
    compress(dir);
    assert.ok(fs.existsSync(path.join(dir, 'index.js.br')));
    assert.ok(!fs.existsSync(path.join(dir, 'noise.png.br')), 'a copy that saves nothing is not kept');
    assert.ok(!fs.existsSync(path.join(dir, 'gone.js.br')));

    for (const [encodings, expected] of [['gzip, deflate, br', 'br'], ['gzip, deflate', 'gzip'], ['identity', undefined]]) {
      const answer = await get(port, 'index.js', encodings);
      assert.strictEqual(answer.encoding, expected, encodings);
      assert.strictEqual(decoded(answer), code, encodings);
    }
    // The file changed after its copy was made (a page stamped anew): the copy is not sent.
    const changed = `${code}var again = true;\n`;
    const later = new Date(Date.now() + 5000);
    fs.writeFileSync(path.join(dir, 'index.js'), changed);
    fs.utimesSync(path.join(dir, 'index.js'), later, later);
    const answer = await get(port, 'index.js', 'gzip, br');
    assert.strictEqual(answer.encoding, 'gzip');
    assert.strictEqual(decoded(answer), changed);
    // The copy itself is no file of the page.
    assert.strictEqual((await get(port, 'index.js.br', 'br')).body.toString(), 'not found\n');
  } finally {
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
