/*
 * Settles each step's outcome during the call, then queues a lambda that logs it and hands it to
 * the caller on a later Pump.
 */
#include "engine/platform/StandInStoreReview.h"

#include "engine/core/Log.h"

#include <utility>

namespace sf {

void StandInStoreReview::RequestReviewInfo(InfoCallback done) {
  Log::Info("Store review: requesting a review ticket from the store");
  std::string error = RequestError();
  ReviewInfo info;
  // Incremented before use, so the first ticket is 1 and never the invalid 0. A failed request
  // uses up no number: success, failure, success gives 1, 0, 2.
  if (error.empty()) info.id = ++lastTicket_;
  // The lambda owns its copies, as these locals are gone when it runs.
  pending_.Post([error = std::move(error), info, done = std::move(done)] {
    if (error.empty())
      Log::Infof("Store review: review ticket {} ready", info.id);
    else
      Log::Infof("Store review: review ticket request failed: {}", error);
    if (done) done(error, info);
  });
}

void StandInStoreReview::LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) {
  Log::Infof("Store review: launching the review card for ticket {}", info.id);
  std::string error = LaunchError();  // asked every time, so scripted variants see each launch
  if (!info.IsValid()) error = "no valid review ticket; request one first";
  pending_.Post([error = std::move(error), done = std::move(done)] {
    if (error.empty())
      Log::Info("Store review: the player would now see the store's rating card; flow finished");
    else
      Log::Infof("Store review: review flow failed: {}", error);
    if (done) done(error);
  });
}

}  // namespace sf
