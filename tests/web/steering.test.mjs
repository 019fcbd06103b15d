// A drag anywhere on the screen steers the player's spinner the way the finger goes, in
// every direction: real touch events on the canvas, the match started fresh for each.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';
import { travelAfterADrag } from './support/steering.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

// The finger's travel in CSS pixels (y down) and the world axis the spinner must take.
const kDrags = [
  { name: 'right', by: { dx: 80, dy: 0 }, axis: 'dx', sign: 1 },
  { name: 'left', by: { dx: -80, dy: 0 }, axis: 'dx', sign: -1 },
  { name: 'up', by: { dx: 0, dy: -80 }, axis: 'dz', sign: 1 },
  { name: 'down', by: { dx: 0, dy: 80 }, axis: 'dz', sign: -1 },
];

const kTries = 3;

test('a drag steers the spinner the way the finger goes', { timeout: 55_000 }, async () => {
  const game = await session.open();
  await game.ask('setpref GDPR 1');
  for (const { name, by, axis, sign } of kDrags) {
    const other = axis === 'dx' ? 'dz' : 'dx';
    const steered = (travel) => sign * travel[axis] > 0.2 && Math.abs(travel[axis]) > Math.abs(travel[other]);
    // The match runs in real time, so a bot may ram the spinner while its travel is measured:
    // a drag gets three fresh matches to show its heading (a drag that does not steer fails all).
    const tries = [];
    for (let attempt = 0; attempt < kTries && !tries.some(steered); attempt++) {
      await game.ask('reload');
      await game.ask('gm play');
      await game.ask('run 3'); // the count to the start
      tries.push(await travelAfterADrag(game, by));
    }
    assert.ok(tries.some(steered), `a drag ${name} did not steer that way: ${JSON.stringify(tries)}`);
  }
  assert.deepEqual(game.errors, []);
});
