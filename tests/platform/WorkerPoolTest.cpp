/*
 * Runs real worker threads and checks job order, thread identity and what WaitIdle waits for. Jobs
 * write to a JobLog under its mutex.
 */
#include "platform/worker/WorkerPool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace platform {
namespace {

// What the jobs of a test saw, written from the worker threads.
struct JobLog {
  std::mutex mutex;
  std::vector<int> order;
  std::set<std::thread::id> threads;

  void Add(int job) {
    std::lock_guard lock(mutex);
    order.push_back(job);
    threads.insert(std::this_thread::get_id());
  }
};

TEST(WorkerPoolTest, OneWorkerRunsEveryJobInOrderOnTheSameThread) {
  JobLog log;
  {
    // The inner scope destroys the pool before the log's entries are read without the lock.
    WorkerPool pool(1);
    for (int i = 0; i < 100; ++i) pool.Post([&log, i] { log.Add(i); });
    pool.WaitIdle();
    ASSERT_EQ(log.order.size(), 100u);
  }
  for (int i = 0; i < 100; ++i) EXPECT_EQ(log.order[static_cast<size_t>(i)], i);
  ASSERT_EQ(log.threads.size(), 1u);
  EXPECT_NE(*log.threads.begin(), std::this_thread::get_id());
}

TEST(WorkerPoolTest, WaitIdleCoversJobsThatJobsPost) {
  JobLog log;
  WorkerPool pool(2);
  pool.Post([&] {
    log.Add(1);
    // Posted before the outer job ends, so the pool is not idle in between, and the log reads 1, 2
    // even with two workers.
    pool.Post([&] { log.Add(2); });
  });
  pool.WaitIdle();
  std::lock_guard lock(log.mutex);
  EXPECT_EQ(log.order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace platform
