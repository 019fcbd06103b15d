// The page's automation hook answers a command it cannot run with ok:false and a reason,
// and the game goes on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

const kBadCommands = [
  'fly to the moon', // no such command
  'step nope', // not a number
  'run', // a missing argument
  'pref', // a missing key
  'setpref Coins 99999999999', // an int that does not fit 32 bits
  'click noSuchElement', // no element has that name
  'drag 2 0 10', // out of range
];

test('bad commands are answered with ok:false and the game goes on', { timeout: 50_000 }, async () => {
  const game = await session.open();
  const coins = (await game.ask('pref Coins')).value;
  for (const line of kBadCommands) {
    const answer = await game.command(line);
    assert.equal(answer?.ok, false, `${line}: ${JSON.stringify(answer)}`);
    assert.equal(typeof answer.error, 'string', `${line}: ${JSON.stringify(answer)}`);
    assert.notEqual(answer.error, '', line);
  }
  assert.equal((await game.ask('step 3')).frames, 3);
  assert.equal((await game.ask('pref Coins')).value, coins, 'the refused setpref stored nothing');
  await game.animationFrames(10);
  assert.equal((await game.ask('state')).scene, 'Game');
  assert.deepEqual(game.errors, []);
});
