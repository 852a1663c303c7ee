#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of worker threads that run jobs in the order given. Destruction runs the jobs
// still queued, then joins.
//
// In the stepped completion mode (screen tests) no job reaches a thread: every pool's jobs
// wait in one process-wide queue, in posting order, until the test's frame driver calls
// RunStepped on the main thread, so a test never races a worker.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> job);
  // Waits until no job is queued or running; in the stepped mode, runs this pool's jobs now.
  void WaitIdle();

  // Switches the completion mode for every pool. Leaving the stepped mode runs what waits.
  static void SetStepped(bool stepped);
  static bool IsStepped();
  // Runs the stepped jobs posted before the call; jobs they post wait for the next call.
  static void RunStepped();

 private:
  void Work();
  void RunOwnStepped();

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<std::function<void()>> m_Jobs;
  int m_Running = 0;
  bool m_Stopping = false;
  std::vector<std::thread> m_Threads;
};

}  // namespace platform
