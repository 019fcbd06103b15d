// The outside services' stand-ins work in the page: remote values from a file of the page's own
// site (and only from there), and the simulated ad network's video on the in-game overlay.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';
import { waitFor, waitForReachable } from './support/wait.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

const kTuning = JSON.stringify({ camFov: 75 });

test('remote values come from a file beside the page', { timeout: 40_000 }, async () => {
  const game = await session.open({ params: { 'remote-config': 'tuning.json' }, files: { '/tuning.json': kTuning } });
  const answer = await waitFor(game, 'remote camFov', (a) => a.ok && a.initialised, { what: 'the remote fetch' });
  assert.equal(answer.value, 75);
  assert.deepEqual(game.errors, []);
});

test('remote values of another site are refused, and the game plays on its own values', { timeout: 40_000 }, async () => {
  const game = await session.open({ params: { 'remote-config': 'http://elsewhere.invalid/tuning.json' } });
  assert.ok(game.console.some((m) => m.type === 'warning' && m.text.includes("only from this page's own site")),
    JSON.stringify(game.console));
  const answer = await waitFor(game, 'remote camFov', (a) => a.ok && a.initialised, { what: 'the remote fetch' });
  assert.notEqual(answer.value, 75);
  assert.deepEqual(game.errors, []);
});

test('a rewarded video plays on the overlay and pays when watched', { timeout: 50_000 }, async () => {
  const game = await session.open({ params: { ads: 'ready' } });
  await game.ask('setpref GDPR 1');
  await game.ask('reload');
  await waitFor(game, 'ads', (a) => a.ok && a.ready, { timeoutMs: 15_000, what: 'a video to load' });
  const coins = (await game.ask('pref Coins')).value;
  await waitForReachable(game, 'addCoinByAdButton');
  await game.tap('addCoinByAdButton');
  await waitFor(game, 'ui videoOverlay', (a) => a.ok && a.visible, { what: 'the video overlay' });
  assert.equal((await game.ask('ads')).showing, true);
  await game.ask('ads watch');
  await waitFor(game, 'pref Coins', (a) => a.ok && a.value > coins, { what: 'the video reward' });
  assert.deepEqual(game.errors, []);
});
