/*
 * Drives the scene frame by frame, polling events first so that input counts in the frame about to
 * run.
 */
#include "engine/core/Application.h"

namespace engine {

void Application::Step(float deltaTime, Host* host) {
  if (host) host->PollEvents(*this);
  m_Scene.Frame(deltaTime);
  if (host) host->Present(m_Scene);
}

void Application::Run(Host& host, float frameDuration, uint64_t maxFrames) {
  // Quit is tested only between frames, so the frame that requests it is still presented.
  for (uint64_t frame = 0; !m_QuitRequested && (maxFrames == 0 || frame < maxFrames); ++frame) {
    Step(frameDuration, &host);
    host.WaitForNextFrame(frameDuration);
  }
}

}  // namespace engine
