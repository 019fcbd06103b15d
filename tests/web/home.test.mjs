// The page loads, the game draws its first frame and then a home screen that shows something.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';
import { pictureStats } from './support/picture.mjs';
import { waitForReachable } from './support/wait.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

test('the page draws the home screen', { timeout: 50_000 }, async () => {
  const game = await session.open();
  const { firstFrameMs } = await game.ready();
  assert.ok(Number.isFinite(firstFrameMs) && firstFrameMs > 0, `firstFrameMs ${firstFrameMs}`);
  await waitForReachable(game, 'acceptButton'); // the fade-in is over: the first start asks for consent
  const state = await game.ask('state');
  assert.equal(state.scene, 'Game');
  assert.equal(state.state, 'Idle');

  const picture = await pictureStats(game.page, await game.screenshot());
  assert.deepEqual([picture.width, picture.height], [540, 960]);
  // Sky, platform, spinners, buttons and their texts: far more than a cleared frame's one colour.
  assert.ok(picture.colours >= 64, `only ${picture.colours} colours: ${JSON.stringify(picture)}`);
  assert.ok(picture.topColourShare < 0.95, `one colour covers the frame: ${JSON.stringify(picture)}`);
  assert.ok(picture.lumaSpread > 10, `a flat frame: ${JSON.stringify(picture)}`);
  assert.deepEqual(game.errors, []);
  await game.page.context().close();
});

test('a high-DPI phone draws at device pixels', { timeout: 50_000 }, async () => {
  const game = await session.open({ deviceScaleFactor: 2 });
  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { buffer: [c.width, c.height], css: [c.clientWidth, c.clientHeight] };
  });
  assert.deepEqual(canvas, { buffer: [1080, 1920], css: [540, 960] });
  await game.animationFrames(10); // four times the pixels: each frame is slow under SwiftShader
  const picture = await pictureStats(game.page, await game.screenshot());
  assert.deepEqual([picture.width, picture.height], [1080, 1920]);
  assert.ok(picture.colours >= 64 && picture.lumaSpread > 10, JSON.stringify(picture));
  assert.deepEqual(game.errors, []);
  await game.page.context().close();
});
