// Background: runs a job beside the game loop and hands back its future. The
// desktop runs it on a thread of its own; the web build has one thread (the
// page's), so there the job runs at once and its future is ready when this
// returns. Callers poll or wait on the future the same way on both.
#pragma once

#include <functional>
#include <future>
#include <type_traits>
#include <utility>

namespace sf {

template <class Job>
auto RunInBackground(Job&& job) -> std::future<std::invoke_result_t<std::decay_t<Job>>> {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  std::packaged_task<std::invoke_result_t<std::decay_t<Job>>()> task(std::forward<Job>(job));
  auto result = task.get_future();
  task();
  return result;
#else
  return std::async(std::launch::async, std::forward<Job>(job));
#endif
}

}  // namespace sf
