// The web build's budgets, measured in the headless browser: the compressed download, the
// first frame, a whole match in real time (frame rate, long frames and the game's own CPU
// work per frame) and memory. Prints one JSON object with every figure; exits 1 when a budget
// is missed. The page is a phone of 540x960 CSS pixels at device pixel ratio 1 unless told.
//
//   node tests/web/budgets.mjs [BUILD_WEB_DIR] [--size WxH] [--ratio R]
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { kPhone, startSession, webDirFromArgs } from './support/browser.mjs';
import { playerOf, waitFor } from './support/wait.mjs';

const MB = 1024 * 1024;
const kBudgets = {
  downloadGzipBytes: 4 * MB,
  firstFrameMs: 2000,
  fpsMedian: 30, // at least
  cpuMsMedian: 4,
  memoryBytes: 256 * MB,
};
// The match runs in real time on the browser's own frames alone, played with a real finger: it
// stays down and, every 170 ms (10 frames at 60 a second, as often at any frame rate), moves so
// the player's spinner heads back to the middle of the platform, while the bots ram it and each
// other until one side is out. No console command runs frames of its own inside the
// measurement. It is called off after this long.
const kMatchTimeoutMs = 180_000;
const kPollMs = 170;
// How far (CSS pixels) the finger leads the spinner towards the middle, and how near the middle
// (world units) it may drift before the finger steers it back.
const kLeadPixels = 60;
const kMiddleRadius = 1.5;

// The files of the page that make up its download whether or not the page has asked for
// them all by its first frame.
const kPageFiles = ['index.html', 'spinfall.js', 'spinfall.wasm', 'spinfall.data'];

// Runs in the page before its scripts: keeps every WebAssembly memory the page's modules
// make or export, so their size can be read however the page keeps them.
function keepWasmMemories() {
  const memories = (globalThis.__wasmMemories = new Set());
  const keepExports = (result) => {
    const instance = result instanceof WebAssembly.Instance ? result : result?.instance;
    for (const value of Object.values(instance?.exports ?? {})) if (value instanceof WebAssembly.Memory) memories.add(value);
    return result;
  };
  const { instantiate, instantiateStreaming, Memory } = WebAssembly;
  WebAssembly.instantiate = (...args) => instantiate.apply(WebAssembly, args).then(keepExports);
  if (instantiateStreaming) WebAssembly.instantiateStreaming = (...args) => instantiateStreaming.apply(WebAssembly, args).then(keepExports);
  WebAssembly.Memory = new Proxy(Memory, {
    construct(target, args) {
      const memory = Reflect.construct(target, args);
      memories.add(memory);
      return memory;
    },
  });
}

/** The build folder and the phone's shape from the command line. */
function readArgs(args) {
  const options = { size: `${kPhone.width}x${kPhone.height}`, ratio: '1' };
  const rest = [];
  for (let i = 0; i < args.length; i++) {
    const name = args[i].startsWith('--') ? args[i].slice(2) : null;
    if (name === null) rest.push(args[i]);
    else if (name in options && i + 1 < args.length) options[name] = args[++i];
    else throw new Error(`${args[i]}: give --size WxH or --ratio R`);
  }
  const [width, height] = options.size.split('x').map(Number);
  const ratio = Number(options.ratio);
  if (!(width > 0 && height > 0 && ratio > 0)) throw new Error(`--size ${options.size} --ratio ${options.ratio}: not a shape`);
  return { webDir: webDirFromArgs(['node', 'budgets.mjs', ...rest]), viewport: { width, height }, deviceScaleFactor: ratio };
}

const { webDir, viewport, deviceScaleFactor } = readArgs(process.argv.slice(2));
const fetched = new Set();
const session = await startSession({ webDir, onFile: (file) => fetched.add(file) });
const figures = { viewport, deviceScaleFactor };
try {
  const game = await session.open({ params: { ads: 'none' }, viewport, deviceScaleFactor, waitReady: false, initScript: keepWasmMemories });
  figures.firstFrameMs = Math.round((await game.ready()).firstFrameMs);
  await game.animationFrames(30);

  await game.ask('setpref GDPR 1');
  await game.ask('reload');
  await game.ask('gm play');
  await waitFor(game, 'state', (a) => a.state === 'Start', { timeoutMs: 10_000, what: 'the match to start' });
  await game.stats(true);
  const started = Date.now();
  const down = { x: viewport.width / 2, y: viewport.height * 0.6 };
  await game.touch('touchStart', [down]);
  let end;
  for (;;) {
    await game.animationFramesFor(kPollMs);
    end = await game.ask('state'); // runs no frame
    if (end.state === 'Won' || end.state === 'Over') break;
    if (Date.now() - started > kMatchTimeoutMs) throw new Error(`the match was still on after ${kMatchTimeoutMs} ms`);
    // World x is the screen's right and world z its up (the page's y runs down).
    const [x, , z] = playerOf(end).position;
    const away = Math.hypot(x, z);
    const lead = away > kMiddleRadius ? kLeadPixels / away : 0;
    await game.touch('touchMove', [{ x: down.x - x * lead, y: down.y + z * lead }]);
  }
  await game.touch('touchEnd', []);
  const stats = await game.stats();
  figures.match = {
    result: end.state,
    gameSeconds: Math.round(end.time * 10) / 10,
    seconds: Math.round((Date.now() - started) / 100) / 10,
    frames: stats.frames,
    frameMsMedian: stats.frameMsMedian,
    fpsMedian: stats.frameMsMedian > 0 ? Math.round((1000 / stats.frameMsMedian) * 10) / 10 : null,
    frameMsP95: stats.frameMsP95,
    frameMsLongest: stats.frameMsLongest,
    longFrameShare: stats.longFrameShare,
    cpuMsMedian: stats.cpuMsMedian,
    cpuMsP95: stats.cpuMsP95,
  };

  await game.cdp.send('Performance.enable');
  const { metrics } = await game.cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  const wasmBytes = await game.page.evaluate(() =>
    [...globalThis.__wasmMemories].reduce((sum, memory) => sum + memory.buffer.byteLength, 0));
  figures.memory = { jsHeapUsedBytes: metric('JSHeapUsedSize'), wasmMemoryBytes: wasmBytes };
  figures.memory.totalBytes = figures.memory.jsHeapUsedBytes + wasmBytes;
  // Everything the page fetched in the whole run (what it loads late counts too) and its
  // own files, each as gzip -9 would send it.
  const files = {};
  const pageFiles = kPageFiles.filter((file) => existsSync(join(webDir, file)));
  for (const file of [...new Set([...pageFiles, ...fetched])].sort()) files[file] = gzipSync(readFileSync(join(webDir, file)), { level: 9 }).length;
  figures.download = { files, gzipBytes: Object.values(files).reduce((a, b) => a + b, 0) };

  if (game.errors.length) figures.pageErrors = game.errors;
} finally {
  await session.close();
}

const missed = [];
const check = (name, ok) => ok || missed.push(name);
check('downloadGzipBytes', figures.download.gzipBytes < kBudgets.downloadGzipBytes);
check('firstFrameMs', figures.firstFrameMs < kBudgets.firstFrameMs);
check('fpsMedian', figures.match.fpsMedian >= kBudgets.fpsMedian);
check('cpuMsMedian', figures.match.cpuMsMedian < kBudgets.cpuMsMedian);
check('memoryBytes', figures.memory.wasmMemoryBytes > 0 && figures.memory.totalBytes < kBudgets.memoryBytes);
console.log(JSON.stringify({ budgets: kBudgets, ...figures, missed }, null, 2));
process.exitCode = missed.length ? 1 : 0;
