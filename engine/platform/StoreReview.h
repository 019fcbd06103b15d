// The store's in-app review, in its two asynchronous steps: ask the store for
// a review ticket, then launch the review card with it. Completions arrive on
// the main thread from Pump, never inside the call that started the step.
// An empty error text means the step succeeded.
#pragma once

#include "engine/platform/ReviewInfo.h"

#include <functional>
#include <string>

namespace sf {

class StoreReview {
 public:
  using InfoCallback = std::function<void(const std::string& error, const ReviewInfo& info)>;
  using FlowCallback = std::function<void(const std::string& error)>;

  virtual ~StoreReview() = default;
  /// Asks the store for a review ticket; `done` gets an error or a valid ticket.
  virtual void RequestReviewInfo(InfoCallback done) = 0;
  /// Shows the review card for a ticket from RequestReviewInfo; `done` gets an error or "".
  virtual void LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) = 0;
  /// Delivers completions; the app loop calls it once per frame on the main thread.
  virtual void Pump() = 0;
};

}  // namespace sf
