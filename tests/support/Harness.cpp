/*
 * Drives an engine scene frame by frame for tests. Input calls queue an event and then run a frame
 * through Step, the one place where stepped jobs, the clock and the application advance together.
 * Stepped mode is a static switch on the worker pool, so it reaches beyond one harness.
 */
#include "tests/support/Harness.h"

#include <chrono>
#include <thread>

#include "platform/worker/WorkerPool.h"

namespace test {

Harness::Harness(Workers workers) : m_Workers(workers) {
  m_Scene.GetTime().SetRealClock([this] { return m_RealTime; });
  if (m_Workers == Workers::Stepped) platform::WorkerPool::SetStepped(true);
}

// Only a harness in Stepped mode clears the switch; one in Threads mode leaves it as it is.
Harness::~Harness() {
  if (m_Workers == Workers::Stepped) platform::WorkerPool::SetStepped(false);
}

void Harness::SetWorkers(Workers workers) {
  m_Workers = workers;
  platform::WorkerPool::SetStepped(workers == Workers::Stepped);
}

void Harness::Step(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) {
    // Jobs finish before the clock and the application move, so this frame already sees their
    // results.
    if (m_Workers == Workers::Stepped) platform::WorkerPool::RunStepped();
    m_RealTime += deltaTime;
    m_App.Step(deltaTime);
  }
}

void Harness::RunFor(double seconds, float deltaTime) {
  // Rounds to the nearest frame: 0.9 s at 0.25 is 3.6, which gives 4.
  const int frames = static_cast<int>(seconds / deltaTime + 0.5);
  Step(frames, deltaTime);
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaTime) {
  // With real worker threads the frame budget alone would be a race on a busy machine:
  // a wait also lasts at least kMinimumWait of real time before it gives up.
  constexpr auto kMinimumWait = std::chrono::seconds(20);
  const auto start = std::chrono::steady_clock::now();
  auto budgetLeft = [&](int frame) {
    return frame < maxFrames || (m_Workers == Workers::Threads &&
                                 std::chrono::steady_clock::now() - start < kMinimumWait);
  };
  for (int frame = 0; budgetLeft(frame); ++frame) {
    if (condition()) return true;
    Step(1, deltaTime);
    if (m_Workers == Workers::Threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last frame may have met the condition.
  return condition();
}

void Harness::Tap(float x, float y) {
  m_Scene.GetInput().QueueTouch({0, {x, y}, {}, engine::TouchPhase::Began});
  Step();
  TouchEnded(x, y);
}

void Harness::TouchEnded(float x, float y) {
  m_Scene.GetInput().QueueTouch({0, {x, y}, {}, engine::TouchPhase::Ended});
  Step();
}

void Harness::PressBack() {
  m_Scene.GetInput().QueueBackKey();
  Step();
}

}  // namespace test
