// The desktop stand-in for the store review: there is no store, so each step
// logs what a phone would do ("Store review: ..." at Info) and completes on
// the next Pump. Both steps succeed unless a subclass says otherwise;
// launching with a ticket that is not valid fails as a store would.
#pragma once

#include "engine/platform/PendingCallbacks.h"
#include "engine/platform/StoreReview.h"

#include <cstdint>
#include <string>

namespace sf {

class StandInStoreReview : public StoreReview {
 public:
  void RequestReviewInfo(InfoCallback done) override;
  void LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) override;
  void Pump() override { pending_.Pump(); }

 protected:
  /// Why the next ticket request fails, or "" when it succeeds.
  virtual std::string RequestError() { return {}; }
  /// Why the next launch fails, or "" when it succeeds (asked on every launch;
  /// a ticket that is not valid fails whatever this says).
  virtual std::string LaunchError() { return {}; }

 private:
  PendingCallbacks pending_;
  std::uint64_t lastTicket_ = 0;
};

}  // namespace sf
