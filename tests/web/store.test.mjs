// The browser's settings store: every saved value is in localStorage when the call returns
// and reads back the same after a reload or in a new tab; a corrupt stored value reads as
// the key's default with a warning, and the next save of that key replaces it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './support/browser.mjs';
import { GamePage } from './support/game-page.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

const storedItem = (game, key) => game.page.evaluate((k) => localStorage.getItem(`spinfall:${k}`), key);

// setpref's argument, the value pref answers, and the item in localStorage.
const kSaved = [
  { key: 'Coins', typed: '1234', value: 1234, item: 'i:1234' },
  { key: 'Kills', typed: '-7', value: -7, item: 'i:-7' },
  { key: 'Name', typed: 'Ada of the Ring', value: 'Ada of the Ring', item: 's:Ada of the Ring' },
  { key: 'PurchasedSpinners', typed: '"[\\"0\\", \\"3\\"]"', value: '["0", "3"]', item: 's:["0", "3"]' },
  { key: 'Motto', typed: '"007"', value: '007', item: 's:007' },
  { key: 'Greeting', typed: 'Zoë spins 🌀 fast', value: 'Zoë spins 🌀 fast', item: 's:Zoë spins 🌀 fast' },
];

test('saved values are stored at once and survive a reload and a new tab', { timeout: 50_000 }, async () => {
  const game = await session.open();
  for (const { key, typed, value, item } of kSaved) {
    assert.deepEqual((await game.ask(`setpref ${key} ${typed}`)).value, value, key);
    assert.equal(await storedItem(game, key), item, `${key} is in storage when the call returns`);
  }
  await game.reload();
  for (const { key, value } of kSaved) assert.deepEqual((await game.ask(`pref ${key}`)).value, value, `${key} after a reload`);

  // The tab is closed and the game opened again in a new one.
  const context = game.page.context();
  const url = game.page.url();
  await game.page.close();
  const again = new GamePage(await context.newPage(), null);
  await again.goto(url);
  for (const { key, value } of kSaved) assert.deepEqual((await again.ask(`pref ${key}`)).value, value, `${key} in a new tab`);
  assert.deepEqual([...game.errors, ...again.errors], []);
  await context.close();
});

// Stored items the game never writes, for an int key and a text key, and the default the
// game reads instead (seen in `state`).
const kCorrupt = [
  { key: 'Coins', item: 'lots', field: 'coins', fallback: 500 },
  { key: 'Coins', item: 'i:12abc', field: 'coins', fallback: 500 },
  { key: 'Coins', item: 'i:', field: 'coins', fallback: 500 },
  { key: 'MissionId', item: 'x:4', field: 'mission', fallback: 1 },
  { key: 'MissionId', item: '', field: 'mission', fallback: 1 },
];

test('a corrupt stored value reads as its default, with a warning, and is replaced at the next save', { timeout: 50_000 }, async () => {
  const game = await session.open();
  for (const { key, item, field, fallback } of kCorrupt) {
    const label = `${key} stored as ${JSON.stringify(item)}`;
    await game.page.evaluate(([k, v]) => localStorage.setItem(`spinfall:${k}`, v), [key, item]);
    await game.reload();
    const state = await game.ask('state');
    assert.equal(state.scene, 'Game', `${label}: the game runs`);
    assert.equal(state[field], fallback, `${label}: the default is read`);
    const warnings = game.consoleLines('warning', new RegExp(key));
    assert.ok(warnings.length > 0, `${label}: a warning names the key; console: ${JSON.stringify(game.console)}`);
    await game.ask(`setpref ${key} ${fallback + 1}`);
    assert.equal(await storedItem(game, key), `i:${fallback + 1}`, `${label}: the next save replaces it`);
  }
  assert.deepEqual(game.errors, []);
});
