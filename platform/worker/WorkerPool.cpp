/*
 * Runs posted jobs either on a pool's own threads or, in stepped mode, from one queue shared by
 * all pools. Post picks the route by the mode at that moment. Each worker loops in Work, taking
 * jobs from the front under m_Mutex and running them unlocked. One condition variable announces
 * new jobs, finished jobs and stopping, which is why it is signalled with notify_all.
 */
#include "platform/worker/WorkerPool.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

struct SteppedJob {
  const WorkerPool* pool;
  uint64_t number;  // posting order
  std::function<void()> job;
};

// Jobs may be posted from any thread (a job run elsewhere may post), hence the lock.
struct SteppedQueue {
  // Atomic because Post and IsStepped read it without taking the mutex.
  std::atomic<bool> on{false};
  std::mutex mutex;
  std::deque<SteppedJob> jobs;
  uint64_t posted = 0;

  // Removes and returns the first waiting job that matches, if any.
  template <typename Match>
  std::function<void()> TakeFirst(Match&& match) {
    std::lock_guard lock(mutex);
    for (auto it = jobs.begin(); it != jobs.end(); ++it) {
      if (!match(*it)) continue;
      // The job is moved out and returned instead of being run here, since it may post another job
      // and that needs this mutex.
      std::function<void()> job = std::move(it->job);
      jobs.erase(it);
      return job;
    }
    return {};
  }
  uint64_t Posted() {
    std::lock_guard lock(mutex);
    return posted;
  }
};

SteppedQueue& Stepped() {
  static SteppedQueue queue;
  return queue;
}

}  // namespace

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) m_Threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  // Stepped entries hold a raw pointer to their pool, so its waiting jobs are run before the pool
  // goes away.
  RunOwnStepped();
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Changed.notify_all();
  for (auto& thread : m_Threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
  SteppedQueue& stepped = Stepped();
  if (stepped.on) {
    std::lock_guard lock(stepped.mutex);
    stepped.jobs.push_back({this, stepped.posted++, std::move(job)});
    return;
  }
  {
    std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
  }
  m_Changed.notify_all();
}

void WorkerPool::WaitIdle() {
  RunOwnStepped();
  std::unique_lock lock(m_Mutex);
  // m_Running covers jobs already taken from the queue. A job on this pool's own threads must not
  // wait here, as it counts itself as running.
  m_Changed.wait(lock, [this] { return m_Jobs.empty() && m_Running == 0; });
}

void WorkerPool::SetStepped(bool stepped) {
  Stepped().on = stepped;
  if (stepped) return;
  auto any = [](const SteppedJob&) { return true; };
  while (std::function<void()> job = Stepped().TakeFirst(any)) job();
}

bool WorkerPool::IsStepped() {
  return Stepped().on;
}

void WorkerPool::RunStepped() {
  // Taken one at a time: a job may destroy a pool, whose destructor runs its own jobs.
  const uint64_t end = Stepped().Posted();
  // With 5 jobs posted so far, `end` is 5 and numbers 0 to 4 qualify. A job posted meanwhile gets
  // number 5 and stays for the next call, so jobs that keep reposting cannot make this loop
  // endless.
  auto earlier = [end](const SteppedJob& entry) { return entry.number < end; };
  while (std::function<void()> job = Stepped().TakeFirst(earlier)) job();
}

void WorkerPool::RunOwnStepped() {
  auto own = [this](const SteppedJob& entry) { return entry.pool == this; };
  while (std::function<void()> job = Stepped().TakeFirst(own)) job();
}

void WorkerPool::Work() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Changed.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
    // Reached with an empty queue only when stopping, so jobs still queued at destruction are run
    // first.
    if (m_Jobs.empty()) return;
    auto job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    ++m_Running;
    // Unlocked while the job runs, so that it can post to this pool and other workers can take
    // jobs.
    lock.unlock();
    job();
    lock.lock();
    --m_Running;
    m_Changed.notify_all();
  }
}

}  // namespace platform
