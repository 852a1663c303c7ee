/*
 * Bridges std::async to frame tasks: a zero-length wait on the future serves as the WaitUntil
 * predicate.
 */
#include "engine/core/WorkerThreadTask.h"

#include <chrono>
#include <future>

namespace engine {

Task RunOnWorkerThread(std::function<void()> job) {
  // The async policy is required: a deferred future would never report ready.
  std::future<void> done = std::async(std::launch::async, std::move(job));
  WaitUntil finished(
      [&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  co_await finished;
  done.get();
}

}  // namespace engine
