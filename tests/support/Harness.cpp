#include "tests/support/Harness.h"

namespace test {

Harness::Harness() {
  m_Scene.GetTime().SetRealClock([this] { return m_RealTime; });
}

void Harness::Step(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) {
    m_RealTime += deltaTime;
    m_App.Step(deltaTime);
  }
}

void Harness::RunFor(double seconds, float deltaTime) {
  const int frames = static_cast<int>(seconds / deltaTime + 0.5);
  Step(frames, deltaTime);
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
