// The page's frame figures (spinfall.stats): the browser's own frames are counted, and the
// interval figures and the work figures hang together.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

test('stats() gives the interval and work figures of the frames since its reset', { timeout: 50_000 }, async () => {
  const game = await session.open();
  await game.stats(true);
  await game.animationFrames(30);
  const stats = await game.stats();
  assert.ok(stats.frames >= 2, JSON.stringify(stats));
  const { frameMsMedian, frameMsP95, frameMsLongest, longFrameShare, cpuMsMedian, cpuMsP95 } = stats;
  assert.ok(frameMsMedian > 0 && frameMsMedian <= frameMsP95 && frameMsP95 <= frameMsLongest, JSON.stringify(stats));
  assert.ok(longFrameShare >= 0 && longFrameShare <= 1, JSON.stringify(stats));
  assert.ok(cpuMsMedian >= 0 && cpuMsMedian <= cpuMsP95, JSON.stringify(stats));
  assert.deepEqual(game.errors, []);
});
