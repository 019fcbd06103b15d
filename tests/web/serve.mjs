// A small static server for the web build: serves one folder on 127.0.0.1 only, with the
// MIME types the browser needs (application/wasm lets it compile the module while it streams)
// and no caching, so a reload always fetches the page that was just built.
//
//   node tests/web/serve.mjs DIR [PORT]     (PORT 0 picks a free one; it is printed)
//
// The browser tests import serve() and start it on a free port of their own.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kMimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
};

export function mimeTypeOf(path) {
  return kMimeTypes[extname(path).toLowerCase()] ?? 'application/octet-stream';
}

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
  response.end(text);
}

// The file a request names inside root; null for one that would leave it, undefined for an
// address that does not decode.
function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch {
    return undefined;
  }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(root, '.' + path);
  return file === root || file.startsWith(root + sep) ? file : null;
}

/**
 * Serves dir on 127.0.0.1:port (0: a free port). Resolves with {server, port, url, close()}.
 * onFile(path) hears of every file served, as its path inside dir.
 */
export function serve(dir, port = 0, { onFile } = {}) {
  const root = resolve(dir);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') return answer(response, 405, 'GET or HEAD only\n');
    const file = fileFor(root, request.url);
    if (file === undefined) return answer(response, 400, 'an address that does not decode\n');
    if (!file) return answer(response, 403, 'outside the served folder\n');
    let info;
    try {
      info = await stat(file);
    } catch {
      return answer(response, 404, 'not found\n');
    }
    if (!info.isFile()) return answer(response, 404, 'not a file\n');
    response.writeHead(200, {
      'Content-Type': mimeTypeOf(file),
      'Content-Length': info.size,
      'Cache-Control': 'no-store',
    });
    if (request.method === 'HEAD') return response.end();
    onFile?.(file.slice(root.length + 1));
    createReadStream(file)
      .on('error', () => response.destroy())
      .pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const bound = server.address().port;
      resolvePromise({
        server,
        port: bound,
        url: `http://127.0.0.1:${bound}/`,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections(); // the browser's idle keep-alive sockets too
          }),
      });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, portText = '8080'] = process.argv.slice(2);
  const port = Number(portText);
  if (!dir || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node tests/web/serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const info = await stat(dir).catch(() => null);
  if (!info?.isDirectory()) {
    console.error(`serve: ${dir} is not a folder (make web builds build/web)`);
    process.exit(2);
  }
  const { url } = await serve(dir, port);
  console.log(`Serving ${resolve(dir)} on ${url}`);
}
