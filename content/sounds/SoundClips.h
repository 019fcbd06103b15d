// The game's sounds, synthesised by code the first time each is asked for and
// shared after that: the metallic clack of two spinners meeting, the bloop and
// splash of a fall into the water, three short win jingles, a soft UI click, and
// for the prize wheel and coin screens a wheel tick and a coin chime.
// Every clip is mono at 44.1 kHz, the same on every run (no time-seeded noise),
// peaks at or below 0.9, carries no DC offset and fades in and out so it never
// clicks at its ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sf {

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Two spinning tops hitting each other: a short bright clack (about 0.15 s).
ClipPtr ImpactClip();
/// A spinner falling into the water: a rising bloop, then a splash (about 0.6 s).
ClipPtr WaterDropClip();
/// Three different cheerful win jingles (0.8 to 1.5 s each); the game picks one per win.
std::vector<ClipPtr> LevelWinClips();
/// A soft button click (about 30 ms).
ClipPtr ClickClip();
/// One peg of the prize wheel passing the pointer (about 25 ms).
ClipPtr WheelTickClip();
/// Coins landing in the purse: a two-note chime (about 0.45 s).
ClipPtr CoinClip();

}  // namespace sf
