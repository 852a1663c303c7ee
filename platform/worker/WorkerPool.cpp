#include "platform/worker/WorkerPool.h"

namespace platform {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) m_Threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Changed.notify_all();
  for (auto& thread : m_Threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
  }
  m_Changed.notify_all();
}

void WorkerPool::WaitIdle() {
  std::unique_lock lock(m_Mutex);
  m_Changed.wait(lock, [this] { return m_Jobs.empty() && m_Running == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Changed.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
    if (m_Jobs.empty()) return;
    auto job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    ++m_Running;
    lock.unlock();
    job();
    lock.lock();
    --m_Running;
    m_Changed.notify_all();
  }
}

}  // namespace platform
