// A player's first match, played with real touch events on the canvas: the consent
// question, the play button, a drag that steers, the match to its end and a retry.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { kPhone, startSession } from './support/browser.mjs';
import { playToTheEnd, playerOf, waitFor, waitForReachable } from './support/wait.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

// How far the finger travels in a steering drag, in CSS pixels, and for how many frames it
// then stays there so the spinner has time to follow.
const kDragPixels = 150;
const kHoldFrames = 20;

// The player's spinner's sideways travel while a finger drags by dx.
async function sidewaysTravelOfADrag(game, dx) {
  const before = playerOf(await game.ask('state')).position;
  const middle = { x: kPhone.width / 2, y: kPhone.height * 0.6 };
  await game.drag(middle, { dx, dy: 0 }, 15, kHoldFrames);
  const after = playerOf(await game.ask('state')).position;
  return { dx: after[0] - before[0], dz: after[2] - before[2] };
}

// One stage of the journey; a failure names it, and the stages after it do not run.
async function step(name, body) {
  try {
    await body();
  } catch (error) {
    error.message = `${name}: ${error.message}`;
    throw error;
  }
}

test('a player taps through consent and play, steers, ends the match and retries', { timeout: 55_000 }, async () => {
  const game = await session.open();

  await step('consent', async () => {
    await waitForReachable(game, 'acceptButton');
    await game.tap('acceptButton');
    const answered = await waitFor(game, 'pref GDPR', (a) => a.value !== null);
    assert.equal(answered.value, 1);
    const gone = await waitFor(game, 'ui acceptButton', (a) => a.ok === false || a.visible === false);
    assert.ok(gone, 'the consent dialog closed');
  });

  await step('play', async () => {
    await waitForReachable(game, 'playButton');
    await game.tap('playButton');
    const started = await waitFor(game, 'state', (a) => a.state !== 'Idle');
    assert.equal(started.state, 'Tutorial');
    await game.ask('run 3'); // the count to the start
    assert.equal((await game.ask('state')).state, 'Start');
  });

  await step('a drag steers the spinner the way the finger goes', async () => {
    const right = await sidewaysTravelOfADrag(game, kDragPixels);
    assert.ok(right.dx > 0.2, `a drag to the right moved the spinner ${JSON.stringify(right)}`);
    const left = await sidewaysTravelOfADrag(game, -kDragPixels);
    assert.ok(left.dx < -0.2, `a drag to the left moved the spinner ${JSON.stringify(left)}`);
  });

  let end;
  await step('the match ends', async () => {
    end = await playToTheEnd(game);
    assert.ok(['Won', 'Over'].includes(end.state), JSON.stringify(end));
  });

  await step('retry', async () => {
    await game.ask('run 7'); // the end screen's sequence
    await waitForReachable(game, 'retryRect');
    const coins = (await game.ask('state')).coins;
    assert.ok(coins > 500, `the match paid its reward: ${coins}`);
    await game.tap('retryRect');
    const next = await waitFor(game, 'state', (a) => a.state === 'Idle', { timeoutMs: 15_000, what: 'the next match scene' });
    assert.equal(next.mission, end.state === 'Won' ? 2 : 1);
    assert.equal(next.coins, coins, 'the coins the match paid stay');
    await waitForReachable(game, 'playButton', { timeoutMs: 10_000 });
  });

  assert.deepEqual(game.errors, []);
});
