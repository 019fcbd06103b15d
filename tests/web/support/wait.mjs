// Waiting on the game as it plays in real time, bounded so that a game that never gets
// there fails the test with what it last answered.

/**
 * Asks `line` between animation frames until done(answer) holds; answers the last answer.
 * Gives up after timeoutMs.
 */
export async function waitFor(game, line, done, { timeoutMs = 10_000, what = line } = {}) {
  const deadline = Date.now() + timeoutMs;
  let answer;
  for (;;) {
    answer = await game.command(line);
    if (done(answer)) return answer;
    if (Date.now() > deadline) throw new Error(`waited ${timeoutMs} ms for ${what}; last answer ${JSON.stringify(answer)}`);
    await game.animationFrames(3);
  }
}

/** Waits until the named element is on screen and a tap at its centre reaches it. */
export function waitForReachable(game, name, options = {}) {
  return waitFor(game, `ui ${name}`, (a) => a.ok && a.visible && a.reachable, { what: `${name} to take a tap`, ...options });
}

/** The player's spinner in a `state` answer. */
export function playerOf(state) {
  const player = state.spinners?.find((s) => s.player);
  if (!player) throw new Error(`no player's spinner in ${JSON.stringify(state)}`);
  return player;
}

/** Lets the autopilot play short stretches until the match is won or lost. */
export async function playToTheEnd(game, { stretchSeconds = 10, timeoutMs = 40_000 } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const answer = await game.ask(`pilot ${stretchSeconds}`);
    if (answer.state === 'Won' || answer.state === 'Over') return answer;
    if (Date.now() > deadline) throw new Error(`the match was still on after ${timeoutMs} ms: ${JSON.stringify(answer)}`);
    await game.animationFrames(1);
  }
}
