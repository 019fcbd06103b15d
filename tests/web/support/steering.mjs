// A steering drag and where it sends the player's spinner.
import { kPhone } from './browser.mjs';
import { playerOf } from './wait.mjs';

// Game time the spinner drives on its new heading, after the finger lifted, before it is
// measured: a time, not a count of frames, so the travel is the same at any frame rate (at 55
// frames a second four frames were too short a drive to tell, at 18 they were plenty).
const kDriveSeconds = 0.25;
const kMostDriveFrames = 120;

/**
 * A finger drags from the middle of the screen by {dx, dy} CSS pixels (y down) and lifts;
 * answers how far the spinner then travels on the heading the drag gave it, in world units
 * {dx, dz} (x to the screen's right, z up the screen). The travel is measured after the lift:
 * the frame the finger lands in still drives on the old heading.
 */
export async function travelAfterADrag(game, by) {
  await game.drag({ x: kPhone.width / 2, y: kPhone.height * 0.6 }, by, { frames: 2, holdFrames: 1 });
  const start = await game.ask('state');
  const from = playerOf(start).position;
  let now = start;
  for (let i = 0; i < kMostDriveFrames && now.time - start.time < kDriveSeconds; i++) {
    await game.animationFrames(1);
    now = await game.ask('state');
  }
  const to = playerOf(now).position;
  return { dx: to[0] - from[0], dz: to[2] - from[2] };
}
