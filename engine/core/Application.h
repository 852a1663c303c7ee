#pragma once

#include <functional>

#include "engine/core/Scene.h"

namespace engine {

// Where frames come from and go to: a window, or nothing at all in headless runs.
class Host {
 public:
  virtual ~Host() = default;
  // Moves pending platform events (touches, keys, focus, quit) into the application.
  virtual void PollEvents(class Application& app) = 0;
  // Draws the frame that just ran.
  virtual void Present(Scene& scene) = 0;
  // Waits out the rest of the frame (real time); headless hosts return at once.
  virtual void WaitForNextFrame(double frameSeconds) = 0;
};

// The application loop around the scene: a frame duration and a real-time clock are
// injected, the host supplies input and draws.
class Application {
 public:
  explicit Application(Scene& scene) : m_Scene(scene) {}

  Scene& GetScene() { return m_Scene; }

  // One frame of the given duration: scene hooks, tasks, destroys, then the draw.
  void Step(float deltaTime, Host* host = nullptr);
  // Runs frames of fixed duration until Quit (or until maxFrames when not 0).
  void Run(Host& host, float frameDuration, uint64_t maxFrames = 0);

  void SetFocus(bool hasFocus) { m_Scene.SetFocus(hasFocus); }
  void Quit() { m_QuitRequested = true; }
  bool QuitRequested() const { return m_QuitRequested; }

 private:
  Scene& m_Scene;
  bool m_QuitRequested = false;
};

}  // namespace engine
