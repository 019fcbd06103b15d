// The store review stand-in with failures on demand, for tests of the game's
// review prompt: either step can be made to fail with a given error text
// until told otherwise. It logs like the plain stand-in and counts the calls.
#pragma once

#include "engine/platform/StandInStoreReview.h"

#include <string>
#include <utility>

namespace sf {

class ScriptedStoreReview : public StandInStoreReview {
 public:
  /// From now on ticket requests fail with `error` ("" makes them succeed again).
  void FailRequests(std::string error) { requestError_ = std::move(error); }
  /// From now on launches of a valid ticket fail with `error` ("" makes them succeed again).
  void FailLaunches(std::string error) { launchError_ = std::move(error); }

  int RequestCount() const { return requests_; }
  int LaunchCount() const { return launches_; }

 protected:
  std::string RequestError() override;
  std::string LaunchError() override;

 private:
  std::string requestError_;
  std::string launchError_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace sf
