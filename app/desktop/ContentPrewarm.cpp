#include "app/desktop/ContentPrewarm.h"

#include <exception>
#include <functional>

#include "content/screens/Avatars.h"
#include "content/screens/PrizeWheelLayout.h"
#include "content/sounds/SoundClips.h"
#include "content/sprites/CircleSprite.h"
#include "content/sprites/FlagSprites.h"
#include "content/sprites/UiSprites.h"
#include "engine/core/Log.h"
#include "engine/render/text/FontAtlas.h"

namespace sf {

namespace {

/// Runs `make`; a failure is the scene's to meet when it asks again, so it is only logged here.
void Make(const char* what, const std::function<void()>& make) {
  try {
    make();
  } catch (const std::exception& e) {
    Log::Warnf("Preparing {} ahead of the scene failed: {}", what, e.what());
  }
}

}  // namespace

ContentPrewarm::ContentPrewarm() {
  // The font's glyphs are the largest single piece; the pictures and clips share the other worker.
  workers_.emplace_back([] { Make("the text font", [] { FontAtlas::Default(FontWeight::Bold); }); });
  workers_.emplace_back([] {
    Make("the lobby's avatars", [] { AvatarSprites(); });
    Make("the flags", [] { FlagSprites(); });
    Make("the icons", [] { UiSprites(); });
    Make("the prize wheel", [] { WheelDiscSprite(); });
    Make("the transition circle", [] { CircleSprite(); });
    Make("the sounds", [] {
      ImpactClip();
      WaterDropClip();
      LevelWinClips();
      ClickClip();
      WheelTickClip();
      CoinClip();
    });
  });
}

ContentPrewarm::~ContentPrewarm() = default;  // the jthreads join

}  // namespace sf
