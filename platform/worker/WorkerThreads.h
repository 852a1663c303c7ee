#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// Where a stand-in client completes its work: each job on a worker thread of its own,
// as the real clients do. Joins every job when destroyed or drained.
class WorkerThreads {
 public:
  WorkerThreads() = default;
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;
  ~WorkerThreads() { Drain(); }

  void Run(std::function<void()> job) {
    std::lock_guard lock(m_Mutex);
    m_Threads.emplace_back(std::move(job));
  }

  // Waits for every job started so far.
  void Drain() {
    std::vector<std::jthread> threads;
    {
      std::lock_guard lock(m_Mutex);
      threads.swap(m_Threads);
    }
    threads.clear();  // joins
  }

 private:
  std::mutex m_Mutex;
  std::vector<std::jthread> m_Threads;
};

}  // namespace platform
