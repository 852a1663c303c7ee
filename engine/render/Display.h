#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

struct DisplayOptions {
  std::string title = "Shelter";
  int designWidth = 720;  // the simulated phone screen
  int designHeight = 1280;
  float windowScale = 0.5f;  // window pixels per design pixel
  // No window on screen: SDL's "offscreen" video driver, which renders through EGL
  // without any display.
  bool headless = false;
};

// The SDL video system, one window and its OpenGL renderer. Rendering never falls
// back to SDL's software renderer (see the README's design notes); when OpenGL is not
// available, opening fails with the reason.
class Display {
 public:
  explicit Display(const DisplayOptions& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Renderer& GetRenderer() { return *m_Renderer; }
  SDL_Window* Window() const { return m_Window; }
  const DisplayOptions& Options() const { return m_Options; }
  // Window pixels to design pixels, origin bottom-left (as touches are reported).
  Vec2 ToDesign(int windowX, int windowY) const;

 private:
  DisplayOptions m_Options;
  SDL_Window* m_Window = nullptr;
  struct SDL_Renderer* m_SdlRenderer = nullptr;
  std::unique_ptr<Renderer> m_Renderer;
};

}  // namespace engine
