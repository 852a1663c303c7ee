/*
 * Opens an SDL window with an OpenGL renderer on it, wraps that in the engine's Renderer, and maps
 * window points back to design coordinates. Hints come first, then the video start, the window and
 * the renderer, because each step depends on the one before; teardown runs the other way. A step
 * that fails throws with SDL's own error text.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's video system and its OpenGL driver stay loaded for the rest of the process:
// unloading Mesa's driver with every closed window costs a reload and leaves the
// driver's own allocations unreachable.
void StartVideoOnce() {
  static bool started = false;
  if (started) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video start failed");
  if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL library");
  // Set only after both calls succeed, so a failed start is tried again by the next Display.
  started = true;
}

}  // namespace

Display::Display(const DisplayOptions& options) : m_Options(options) {
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  StartVideoOnce();
  const int width =
      std::max(1, static_cast<int>(std::lround(options.designWidth * options.windowScale)));
  const int height =
      std::max(1, static_cast<int>(std::lround(options.designHeight * options.windowScale)));
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              width, height, flags);
  if (!m_Window) Fail("window");
  m_SdlRenderer =
      SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // The destructor does not run when a constructor throws, so the window has to be destroyed here.
  if (!m_SdlRenderer) {
    SDL_DestroyWindow(m_Window);
    Fail("OpenGL renderer");
  }
  m_Renderer = std::make_unique<Renderer>(m_SdlRenderer, options.designWidth, options.designHeight);
}

Display::~Display() {
  m_Renderer.reset();
  SDL_DestroyRenderer(m_SdlRenderer);
  SDL_DestroyWindow(m_Window);
}

// Scales by the window's current size, then flips y. In a 360x640 window over a 720x1280 design,
// (90, 160) becomes x 180 and yDown 320, so y is 960.
Vec2 Display::ToDesign(int windowX, int windowY) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(m_Window, &width, &height);
  const float x = static_cast<float>(windowX) * m_Options.designWidth / std::max(1, width);
  const float yDown = static_cast<float>(windowY) * m_Options.designHeight / std::max(1, height);
  return {x, static_cast<float>(m_Options.designHeight) - yDown};
}

}  // namespace engine
