// What a match earns is still there after the page is reloaded.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';
import { playToTheEnd, waitFor } from './support/wait.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

// The saved keys a match changes.
const kProgressKeys = ['Coins', 'MissionId', 'Wins', 'WinStreak', 'LoseStreak'];

async function savedProgress(game) {
  const state = await game.ask('state');
  const prefs = {};
  for (const key of kProgressKeys) prefs[key] = (await game.ask(`pref ${key}`)).value;
  return { coins: state.coins, mission: state.mission, winStreak: state.winStreak, prefs };
}

test('coins and mission after a match survive a reload', { timeout: 55_000 }, async () => {
  const game = await session.open();
  await game.ask('setpref GDPR 1');
  await game.ask('reload');
  await game.ask('gm play');
  await game.ask('run 3');
  const end = await playToTheEnd(game);
  await game.ask('run 7'); // the end screen pays out
  const played = await savedProgress(game);
  assert.ok(played.coins > 500, `the match paid coins: ${JSON.stringify(played)}`);
  if (end.state === 'Won') assert.equal(played.mission, 2);

  await game.reload();
  const reloaded = await waitFor(game, 'state', (a) => a.scene === 'Game');
  assert.equal(reloaded.state, 'Idle');
  assert.deepEqual(await savedProgress(game), played);
  assert.equal((await game.ask('pref GDPR')).value, 1, 'the consent answer stays too');
  assert.deepEqual(game.errors, []);
});
