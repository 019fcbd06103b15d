/*
 * Counts each call before returning the stored error, so failed steps count too.
 */
#include "engine/platform/ScriptedStoreReview.h"

namespace sf {

std::string ScriptedStoreReview::RequestError() {
  ++requests_;
  return requestError_;
}

std::string ScriptedStoreReview::LaunchError() {
  ++launches_;
  return launchError_;
}

}  // namespace sf
