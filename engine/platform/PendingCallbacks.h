// Completions of asynchronous platform calls, held until the app loop pumps
// the services on the main thread. A callback posted while the queue is being
// pumped (a completion that starts the next step) runs on the following Pump,
// as it would if a real service answered, so every step takes at least one
// frame and callbacks never run inside the call that started them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace sf {

class PendingCallbacks {
 public:
  /// Queues `callback` for the next Pump.
  void Post(std::function<void()> callback);
  /// Runs, in posting order, every callback posted before this call.
  void Pump();
  std::size_t Count() const { return queue_.size(); }

 private:
  std::vector<std::function<void()>> queue_;
};

}  // namespace sf
