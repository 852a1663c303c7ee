/*
 * Checks how coroutine tasks started from a component advance with the frames of a scene: when
 * each step runs, how waits add up and what ends a task early. The coroutines of a small component
 * append to its log at each stage they pass. The tests step the harness by a chosen count and
 * length of frames, then compare the log with the stages that should have been reached. Scene,
 * object and component are built anew for each test, so no log carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::Task;

class Runner : public engine::Component {
 public:
  std::vector<std::string> log;

  Task Steps() {
    log.push_back("a");
    co_await engine::NextFrame();
    log.push_back("b");
    co_await engine::WaitSeconds(1.0);
    log.push_back("c");
  }
  Task Child() {
    log.push_back("child-start");
    co_await engine::WaitSeconds(0.5);
    log.push_back("child-end");
  }
  Task Immediate() {
    log.push_back("imm");
    co_return;
  }
  Task Parent() {
    // Sub-tasks are held in locals because awaiting a temporary task in place is made not to
    // compile. The local lives in the parent's coroutine frame and so lasts through the wait.
    Task immediate = Immediate();
    co_await immediate;
    log.push_back("after-imm");
    Task child = Child();
    co_await child;
    log.push_back("parent-end");
  }
  // Takes a pointer because the id is known only once StartTask has returned, and the first step
  // runs before that. It may be read only after the first wait.
  Task StopsItself(engine::TaskId* id) {
    log.push_back("s1");
    co_await engine::NextFrame();
    StopTask(*id);
    log.push_back("s2");  // runs: a task that stops itself ends at its next wait
    co_await engine::NextFrame();
    log.push_back("never");
  }
};

struct TaskTest : ::testing::Test {
  test::Harness h;
  engine::GameObject* object = h.scene().CreateObject("runner");
  Runner* runner = object->AddComponent<Runner>();
};

TEST_F(TaskTest, FirstStepRunsInsideStartAndWaitsFollowFrameTime) {
  runner->StartTask(runner->Steps());
  EXPECT_EQ(runner->log, (std::vector<std::string>{"a"}));
  h.Step(1, 0.25f);
  EXPECT_EQ(runner->log.back(), "b");
  // The one-second wait begins in the frame that logged "b", and that frame's time does not count:
  // 3 x 0.25 gives 0.75, and the fourth frame reaches 1.0.
  h.Step(3, 0.25f);
  EXPECT_EQ(runner->log.size(), 2u) << "three quarters of a second is not a second";
  h.Step(1, 0.25f);
  EXPECT_EQ(runner->log.back(), "c");
  EXPECT_EQ(h.scene().Tasks().Count(), 0u);
}

TEST_F(TaskTest, RunAfterRunsAtOnceWithoutADelayElseOnceItsFrameTimeHasPassed) {
  EXPECT_EQ(runner->RunAfter(0, [this] { runner->log.push_back("now"); }), 0u);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"now"}));

  const engine::TaskId id = runner->RunAfter(0.5, [this] { runner->log.push_back("later"); });
  EXPECT_TRUE(runner->IsTaskRunning(id));
  h.Step(1, 0.25f);
  EXPECT_EQ(runner->log.size(), 1u);
  h.Step(1, 0.25f);
  EXPECT_EQ(runner->log.back(), "later");
  EXPECT_FALSE(runner->IsTaskRunning(id));
}

TEST_F(TaskTest, AWaitEndsInTheFrameItsTimeIsReachedDespiteFloatRounding) {
  // Sums of 0.1f or 1/60 are inexact, yet 0.7 at 0.1 must end on frame 7, not 8. The last case
  // guards the other side: three frames give 0.3, so 0.31 needs a fourth.
  struct Case {
    float wait, frame;
    int frames;
  };
  for (Case c : {Case{0.3f, 0.1f, 3}, Case{0.7f, 0.1f, 7}, Case{1.0f, 1.0f / 60, 60},
                 Case{0.5f, 0.125f, 4}, Case{0.31f, 0.1f, 4}}) {
    bool done = false;
    runner->RunAfter(c.wait, [&done] { done = true; });
    h.Step(c.frames - 1, c.frame);
    EXPECT_FALSE(done) << c.wait << " at " << c.frame;
    h.Step(1, c.frame);
    EXPECT_TRUE(done) << c.wait << " at " << c.frame;
  }
}

TEST_F(TaskTest, SubTasksRunToTheirEndBeforeTheParentGoesOn) {
  runner->StartTask(runner->Parent());
  EXPECT_EQ(runner->log, (std::vector<std::string>{"imm", "after-imm", "child-start"}));
  h.Step(2, 0.25f);
  EXPECT_EQ(runner->log.back(), "parent-end");
}

TEST_F(TaskTest, StoppingTheParentStopsTheSubTask) {
  const engine::TaskId id = runner->StartTask(runner->Parent());
  runner->StopTask(id);
  // One second in all, twice the child's wait, so a child left running would have logged its end.
  h.Step(4, 0.25f);
  EXPECT_EQ(runner->log.back(), "child-start");
  EXPECT_FALSE(runner->IsTaskRunning(id));
}

TEST_F(TaskTest, ATaskMayStopItself) {
  engine::TaskId id = 0;
  id = runner->StartTask(runner->StopsItself(&id));
  h.Step(3);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(TaskTest, DeactivationEndsTasksButDisablingDoesNot) {
  runner->StartTask(runner->Steps());
  runner->SetEnabled(false);
  h.Step(1);
  EXPECT_EQ(runner->log.back(), "b");
  object->SetActive(false);
  object->SetActive(true);
  h.Step(8);
  EXPECT_EQ(runner->log.back(), "b");
}

TEST_F(TaskTest, TasksDoNotStartOnInactiveObjectsAndEndWithTheirOwner) {
  object->SetActive(false);
  EXPECT_EQ(runner->StartTask(runner->Steps()), 0u);
  EXPECT_TRUE(runner->log.empty());
  object->SetActive(true);
  runner->StartTask(runner->Steps());
  h.scene().Destroy(object);
  h.Step(8);
  EXPECT_EQ(h.scene().Tasks().Count(), 0u);
}

TEST_F(TaskTest, WaitUntilPassesAtOnceWhenAlreadyTrueElseOnTheFirstFrameItHolds) {
  bool flag = false;
  int passed = 0;
  // The coroutine reaches its captures through this closure object, so the closure must outlive
  // each task made from it.
  auto waiter = [&]() -> Task {
    engine::WaitUntil holds([&] { return flag; });
    co_await holds;
    ++passed;
  };
  runner->StartTask(waiter());
  h.Step(2);
  EXPECT_EQ(passed, 0);
  flag = true;
  h.Step();
  EXPECT_EQ(passed, 1);
  runner->StartTask(waiter());
  EXPECT_EQ(passed, 2);
}

}  // namespace
