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
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> job);
  // Waits until no job is queued or running.
  void WaitIdle();

 private:
  void Work();

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<std::function<void()>> m_Jobs;
  int m_Running = 0;
  bool m_Stopping = false;
  std::vector<std::thread> m_Threads;
};

}  // namespace platform
