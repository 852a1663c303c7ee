#pragma once

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace test {

// How the stand-in clients' worker jobs complete while a harness lives. Screen tests use
// Stepped: every job runs on the main thread at the start of the next step, so a test
// never races a worker. Tests of the network, platform and whole-game layers keep Threads.
enum class Workers { Threads, Stepped };

// Headless driver for tests: one scene, frames of exact duration, a real-time clock
// that only moves when the test moves it, and input injected into the next frame.
class Harness {
 public:
  explicit Harness(Workers workers = Workers::Threads);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Switches the completion mode for the rest of the harness's life.
  void SetWorkers(Workers workers);

  engine::Scene& scene() { return m_Scene; }
  engine::Application& app() { return m_App; }

  // Runs frames of the given duration; the real clock advances with them.
  void Step(int frames = 1, float deltaTime = 0.25f);
  // Runs frames until the frame time has covered the given seconds.
  void RunFor(double seconds, float deltaTime = 0.25f);
  // Steps frames until the condition holds, at most maxFrames; with real worker threads
  // each frame also gives them a moment, and the wait lasts at least a while of real time
  // however fast the frames go. False when it never held.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3000,
                               float deltaTime = 0.25f);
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
  Workers m_Workers;
};

}  // namespace test
