#include "engine/platform/PendingCallbacks.h"

#include <utility>

namespace sf {

void PendingCallbacks::Post(std::function<void()> callback) {
  if (callback) queue_.push_back(std::move(callback));
}

void PendingCallbacks::Pump() {
  // Take the batch first: callbacks may post more, and those wait for the next Pump.
  std::vector<std::function<void()>> batch = std::exchange(queue_, {});
  for (auto& callback : batch) callback();
}

}  // namespace sf
