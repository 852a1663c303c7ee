#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace test {

// Headless driver for tests: one scene, frames of exact duration, a real-time clock
// that only moves when the test moves it, and input injected into the next frame.
class Harness {
 public:
  Harness();

  engine::Scene& scene() { return m_Scene; }
  engine::Application& app() { return m_App; }

  // Runs frames of the given duration; the real clock advances with them.
  void Step(int frames = 1, float deltaTime = 0.25f);
  // Runs frames until the frame time has covered the given seconds.
  void RunFor(double seconds, float deltaTime = 0.25f);
  // Moves the real clock alone, as time spent with no frames (in the background).
  void AdvanceRealTime(double seconds) { m_RealTime += seconds; }
  double RealTime() const { return m_RealTime; }

  // A tap (began, then ended one frame later) at screen pixels, origin bottom-left.
  void Tap(float x, float y);
  void TouchEnded(float x, float y);
  void PressBack();
  void SetFocus(bool hasFocus) { m_App.SetFocus(hasFocus); }

  engine::GameObject* Find(const std::string& path) { return m_Scene.FindByName(path); }

 private:
  engine::Scene m_Scene;
  engine::Application m_App{m_Scene};
  double m_RealTime = 0;
};

}  // namespace test
