// A steering drag and where it sends the player's spinner.
import { kPhone } from './browser.mjs';
import { playerOf } from './wait.mjs';

// Frames the spinner drives on its new heading, after the finger lifted, before it is measured.
const kDriveFrames = 4;

/**
 * A finger drags from the middle of the screen by {dx, dy} CSS pixels (y down) and lifts;
 * answers how far the spinner then travels on the heading the drag gave it, in world units
 * {dx, dz} (x to the screen's right, z up the screen). The travel is measured after the lift:
 * the frame the finger lands in still drives on the old heading.
 */
export async function travelAfterADrag(game, by) {
  await game.drag({ x: kPhone.width / 2, y: kPhone.height * 0.6 }, by, { frames: 2, holdFrames: 1 });
  const from = playerOf(await game.ask('state')).position;
  await game.animationFrames(kDriveFrames);
  const to = playerOf(await game.ask('state')).position;
  return { dx: to[0] - from[0], dz: to[2] - from[2] };
}
