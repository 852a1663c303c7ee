/*
 * Checks the mode in which worker jobs queue up instead of going to threads and run when the main
 * thread calls RunStepped, waits on a pool, destroys one or leaves the mode. The switch is static
 * and shared by the pools, so the fixture turns it on before a test body and off after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/worker/WorkerPool.h"

namespace platform {
namespace {

// The stepped completion mode: jobs of every pool wait until the frame driver runs them on
// its own thread, in posting order. Only the main thread touches `ran`, so no lock.
class SteppedWorkersTest : public ::testing::Test {
 protected:
  SteppedWorkersTest() { WorkerPool::SetStepped(true); }
  ~SteppedWorkersTest() override { WorkerPool::SetStepped(false); }

  // The returned job checks its thread and then appends its number, so `ran` shows both which jobs
  // ran and in what order.
  std::function<void()> Record(int job) {
    return [this, job] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread) << "job " << job;
      ran.push_back(job);
    };
  }

  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> ran;
};

TEST_F(SteppedWorkersTest, JobsOfEveryPoolRunAtTheNextStepInPostingOrder) {
  WorkerPool first(1), second(2);
  first.Post(Record(1));
  second.Post(Record(2));
  first.Post(Record(3));
  EXPECT_TRUE(ran.empty()) << "nothing runs before the step";
  WorkerPool::RunStepped();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(SteppedWorkersTest, AJobPostedByAJobWaitsForTheFollowingStep) {
  WorkerPool pool(1);
  pool.Post([this, &pool] {
    ran.push_back(1);
    // Posted while a step is running, so it lands in the next step; otherwise a job that reposts
    // itself would keep one step going forever.
    pool.Post(Record(2));
  });
  WorkerPool::RunStepped();
  EXPECT_EQ(ran, std::vector<int>{1});
  WorkerPool::RunStepped();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(SteppedWorkersTest, WaitingOrDestroyingAPoolRunsOnlyItsOwnJobs) {
  WorkerPool kept(1);
  auto waited = std::make_unique<WorkerPool>(1);
  auto destroyed = std::make_unique<WorkerPool>(1);
  kept.Post(Record(1));
  waited->Post(Record(2));
  destroyed->Post(Record(3));
  waited->WaitIdle();
  EXPECT_EQ(ran, std::vector<int>{2});
  destroyed.reset();
  EXPECT_EQ(ran, (std::vector<int>{2, 3})) << "a job never outlives its pool";
  WorkerPool::RunStepped();
  EXPECT_EQ(ran, (std::vector<int>{2, 3, 1}));
}

TEST_F(SteppedWorkersTest, ADestroyedPoolsJobIsNeverRunByAStepThatDestroysIt) {
  auto owned = std::make_unique<WorkerPool>(1);
  WorkerPool driver(1);
  // This job comes first in the step and destroys the pool whose job is next in line; the
  // destructor runs that job, and the step must then skip it.
  driver.Post([&owned] { owned.reset(); });
  owned->Post(Record(1));
  WorkerPool::RunStepped();
  EXPECT_EQ(ran, std::vector<int>{1}) << "the destroyed pool ran its job once, itself";
}

TEST_F(SteppedWorkersTest, LeavingTheModeRunsWhatWaitsAndThreadsTakeOver) {
  WorkerPool pool(1);
  pool.Post(Record(1));
  WorkerPool::SetStepped(false);
  EXPECT_EQ(ran, std::vector<int>{1});
  std::thread::id worker;
  pool.Post([&worker] { worker = std::this_thread::get_id(); });
  pool.WaitIdle();
  EXPECT_NE(worker, mainThread);
}

}  // namespace
}  // namespace platform
