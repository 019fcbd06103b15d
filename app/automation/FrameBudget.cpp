/*
 * Converts seconds of game time into frame limits for scripted waits, using the configured frame
 * rate and, for scene changes, the loader's longest transition.
 */
#include "app/automation/FrameBudget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/App.h"
#include "game/scenes/SceneLoader.h"

namespace sf {

namespace {
constexpr int kFrozenFactor = 4;
constexpr int kLeastSceneChangeFrames = 600;
constexpr double kLoadSeconds = 1.0;  // the load itself and the new scene's first frames
}  // namespace

int FrameBudget(const App& app, double seconds) {
  // At a rate of 60, 2 seconds give 120 * 4 + 1 = 481 frames. Zero or negative seconds still allow
  // one.
  const double frames = std::ceil(std::max(0.0, seconds) * app.Config().frames.rate) * kFrozenFactor + 1;
  // Converting a double beyond the int range is undefined, so it is capped first.
  constexpr double kMost = std::numeric_limits<int>::max();
  return frames < kMost ? static_cast<int>(frames) : std::numeric_limits<int>::max();
}

int SceneChangeFrameBudget(const App& app) {
  const SceneLoader* loader = SceneLoader::Instance();
  const double seconds = (loader ? loader->LongestChangeSeconds() : 0) + kLoadSeconds;
  return std::max(kLeastSceneChangeFrames, FrameBudget(app, seconds));
}

}  // namespace sf
