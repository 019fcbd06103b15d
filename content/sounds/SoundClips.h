// The game's sounds, synthesised by code when first asked for: the impact of
// two spinners, the water drop of a fall, three short win jingles and a UI
// click. Mono, 44.1 kHz.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sf {

using ClipPtr = std::shared_ptr<const AudioClip>;

ClipPtr ImpactClip();
ClipPtr WaterDropClip();
std::vector<ClipPtr> LevelWinClips();
ClipPtr ClickClip();

}  // namespace sf
