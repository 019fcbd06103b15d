// The page's static server: the types the browser needs, no caching, and nothing served from
// outside its folder. A small folder of its own stands in for the build.
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from './serve.mjs';

let parent;
let server;
before(async () => {
  parent = await mkdtemp(join(tmpdir(), 'spinfall-serve-'));
  const root = join(parent, 'web');
  await mkdir(join(root, 'nav'), { recursive: true });
  await writeFile(join(parent, 'secret.txt'), 'not for the browser');
  await writeFile(join(root, 'index.html'), '<!doctype html>');
  await writeFile(join(root, 'spinfall.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  await writeFile(join(root, 'spinfall.js'), '//');
  await writeFile(join(root, 'spinfall.data'), 'data');
  await writeFile(join(root, 'nav', 'recast.mjs'), 'export {}');
  server = await serve(root, 0);
});
after(async () => {
  await server?.close();
  await rm(parent, { recursive: true, force: true });
});

// A raw GET, so that paths reach the server exactly as written (no URL clean-up on the way).
function get(path, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port: server.port, path, method }, (res) => {
      let body = '';
      res.on('data', (chunk) => (body += chunk));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

const kServed = [
  { path: '/', type: 'text/html; charset=utf-8' },
  { path: '/index.html?seed=3&ads=none', type: 'text/html; charset=utf-8' },
  { path: '/spinfall.wasm', type: 'application/wasm' },
  { path: '/spinfall.js', type: 'text/javascript; charset=utf-8' },
  { path: '/spinfall.data', type: 'application/octet-stream' },
  { path: '/nav/recast.mjs', type: 'text/javascript; charset=utf-8' },
];

test('the page files are served with their types and never cached', async () => {
  for (const { path, type } of kServed) {
    const answer = await get(path);
    assert.equal(answer.status, 200, path);
    assert.equal(answer.headers['content-type'], type, path);
    assert.equal(answer.headers['cache-control'], 'no-store', path);
  }
  assert.equal((await get('/spinfall.wasm', 'HEAD')).headers['content-length'], '4');
});

// Ways out of the folder; the URL parser folds some of them back inside (a 404 then), the
// server refuses the rest (403). None of them may reach the file beside the folder.
const kEscapes = ['/../secret.txt', '/%2e%2e/secret.txt', '/nav/..%2f..%2fsecret.txt', '/..%5csecret.txt', '/%00index.html'];

test('nothing outside the folder is served; missing files and folders are not found', async () => {
  for (const path of kEscapes) {
    const answer = await get(path);
    assert.ok([403, 404].includes(answer.status), `${path}: ${answer.status}`);
    assert.doesNotMatch(answer.body, /not for the browser/, path);
  }
  assert.equal((await get('/nav/..%2f..%2fsecret.txt')).status, 403);
  assert.equal((await get('/%E0%A4%A')).status, 400, 'an address that does not decode');
  assert.equal((await get('/missing.js')).status, 404);
  assert.equal((await get('/nav')).status, 404, 'a folder');
  assert.equal((await get('/index.html', 'POST')).status, 405);
});
