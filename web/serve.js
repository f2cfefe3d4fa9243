// Serves the game's page from a folder over http, compressed for browsers
// that take it: with the Brotli copy the build made of a file
// (web/compress-page.js) where the browser takes Brotli and the copy is not
// older than the file, else gzipped. On this machine only unless told otherwise: HOST=0.0.0.0 opens it
// to the network, so a phone on the same network can play.
//   node web/serve.js FOLDER [HOST] [PORT]
// The browser test starts it on its own with serve(folder, host, 0).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.pack': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Each file gzipped once for as long as it stays unchanged.
const zipped = new Map();
function gzipOf(file, stat) {
  const known = zipped.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known.body;
  const body = zlib.gzipSync(fs.readFileSync(file));
  zipped.set(file, { mtimeMs: stat.mtimeMs, size: stat.size, body });
  return body;
}

// The build's Brotli copy of a file, if it has one made from the file as it is.
function brotliOf(file, stat) {
  try {
    const copy = `${file}.br`;
    return fs.statSync(copy).mtimeMs >= stat.mtimeMs ? fs.readFileSync(copy) : null;
  } catch {
    return null;
  }
}

function answer(root, req, res) {
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, 'http://page').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  const type = types[path.extname(file)];
  let stat;
  try {
    stat = fs.statSync(file);
  } catch {
    stat = null;
  }
  if (!file.startsWith(root + path.sep) || !type || !stat || !stat.isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  // A rebuilt page is loaded afresh; what the browser holds already is
  // confirmed without being sent again (the worker keeping the files the
  // page has just fetched costs no second download).
  const tag = `"${stat.size.toString(16)}-${Math.round(stat.mtimeMs).toString(16)}"`;
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' }).end();
    return;
  }
  const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
  const takes = req.headers['accept-encoding'] || '';
  const brotli = /\bbr\b/.test(takes) && brotliOf(file, stat);
  const gzip = !brotli && /\bgzip\b/.test(takes);
  const body = brotli || (gzip ? gzipOf(file, stat) : fs.readFileSync(file));
  if (brotli || gzip) headers['Content-Encoding'] = brotli ? 'br' : 'gzip';
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
}

// Starts serving; resolves to the server once it listens.
function serve(folder, host, port) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => answer(root, req, res));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

// The addresses a phone on the same network can use.
function networkAddresses() {
  const found = [];
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) found.push(a.address);
  return found;
}

async function main() {
  const [folder, host = '127.0.0.1', port = '8080'] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve.js: no page in ${folder || '(no folder given)'}; build it with: make web`);
    process.exit(2);
  }
  let server;
  try {
    server = await serve(folder, host, Number(port));
  } catch (e) {
    console.error(`serve.js: cannot listen on ${host}:${port}: ${e.message} (PORT=... picks another port)`);
    process.exit(1);
  }
  const { port: bound } = server.address();
  const open = host === '0.0.0.0' || host === '::';
  const names = open ? ['localhost', ...networkAddresses()] : [host.includes(':') ? `[${host}]` : host];
  console.log('The game is served at:');
  for (const name of names) console.log(`  http://${name}:${bound}/`);
  if (open) console.log('(open to the network: a phone on the same network can use the addresses above)');
  else console.log('(this machine only; HOST=0.0.0.0 serves a phone on the same network)');
  console.log('Ctrl-C stops it.');
}

if (require.main === module) main();

module.exports = { serve };
