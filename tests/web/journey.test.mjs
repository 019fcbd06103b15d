// A player's first match, played with real touch events on the canvas: the consent
// question, the play button, a drag that steers, the match to its end and a retry.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';
import { travelAfterADrag } from './support/steering.mjs';
import { playToTheEnd, waitFor, waitForReachable } from './support/wait.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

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

  await step('the match start reaches analytics: the hook, the in-page log and the console', async () => {
    const { delivered, inPageLog } = await game.page.evaluate(() => ({
      delivered: window.spinfall.analytics,
      inPageLog: document.getElementById('analytics-log').textContent,
    }));
    const started = delivered.find((e) => e.name === 'level_started');
    assert.ok(started, `no level_started in ${JSON.stringify(delivered)}`);
    assert.equal(started.params?.level, '1');
    assert.ok(started.time, 'the event has its time');
    assert.match(inPageLog, /"name":"level_started"/);
    assert.ok(game.consoleLines('log', /level_started/).length > 0, 'the console has it');
  });

  await step('a drag up steers the spinner up the screen', async () => {
    const travel = await travelAfterADrag(game, { dx: 0, dy: -80 });
    assert.ok(travel.dz > 0.2 && travel.dz > Math.abs(travel.dx), `the spinner went ${JSON.stringify(travel)}`);
  });

  let end;
  await step('the match ends', async () => {
    end = await playToTheEnd(game);
    assert.ok(['Won', 'Over'].includes(end.state), JSON.stringify(end));
  });

  await step('retry', async () => {
    await game.ask('run 7'); // the end screen's sequence
    // A win offers RETRY; a loss offers a revive, and its NO, THANKS starts the match again.
    const retry = end.state === 'Won' ? 'retryRect' : 'looseItRect';
    await waitForReachable(game, retry);
    const coins = (await game.ask('state')).coins;
    assert.ok(coins > 500, `the match paid its reward: ${coins}`);
    await game.tap(retry);
    const next = await waitFor(game, 'state', (a) => a.state === 'Idle', { timeoutMs: 15_000, what: 'the next match scene' });
    assert.equal(next.mission, end.state === 'Won' ? 2 : 1);
    assert.equal(next.coins, coins, 'the coins the match paid stay');
    await waitForReachable(game, 'playButton', { timeoutMs: 10_000 });
  });

  assert.deepEqual(game.errors, []);
});
