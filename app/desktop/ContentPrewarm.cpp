#include "app/desktop/ContentPrewarm.h"

#include <exception>

#include "content/GameSceneAssets.h"
#include "engine/core/Log.h"

namespace sf {

namespace {

/// Runs `make`; a failure is the scene's to meet when it asks again, so it is only logged here.
void Make(const char* what, void (*make)()) {
  try {
    make();
  } catch (const std::exception& e) {
    Log::Warnf("Preparing {} ahead of the scene failed: {}", what, e.what());
  }
}

}  // namespace

ContentPrewarm::ContentPrewarm() {
  // The font's glyphs are the largest single piece; the models follow them, and the pictures and
  // clips take the other worker.
  workers_.emplace_back([] {
    Make("the text font", PrepareTextFont);
    Make("the spinning tops' models", PrepareModels);
  });
  workers_.emplace_back([] { Make("the game's pictures and sounds", PrepareArtAndSounds); });
}

ContentPrewarm::~ContentPrewarm() = default;  // the jthreads join

}  // namespace sf
