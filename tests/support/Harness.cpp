#include "tests/support/Harness.h"

#include <chrono>
#include <thread>

#include "platform/worker/WorkerPool.h"

namespace test {

Harness::Harness(Workers workers) : m_Workers(workers) {
  m_Scene.GetTime().SetRealClock([this] { return m_RealTime; });
  if (m_Workers == Workers::Stepped) platform::WorkerPool::SetStepped(true);
}

Harness::~Harness() {
  if (m_Workers == Workers::Stepped) platform::WorkerPool::SetStepped(false);
}

void Harness::Step(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) {
    if (m_Workers == Workers::Stepped) platform::WorkerPool::RunStepped();
    m_RealTime += deltaTime;
    m_App.Step(deltaTime);
  }
}

void Harness::RunFor(double seconds, float deltaTime) {
  const int frames = static_cast<int>(seconds / deltaTime + 0.5);
  Step(frames, deltaTime);
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaTime) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (condition()) return true;
    Step(1, deltaTime);
    if (m_Workers == Workers::Threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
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
