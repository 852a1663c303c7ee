#include "engine/render/SdlHost.h"

#include <SDL2/SDL.h>

#include "engine/render/TextEntry.h"

namespace engine {

void SdlHost::OnMouse(Application& app, int x, int y, TouchPhase phase) {
  const Vec2 position = m_Display.ToDesign(x, y);
  const Vec2 delta = phase == TouchPhase::Began ? Vec2{} : position - m_LastTouch;
  m_LastTouch = position;
  app.GetScene().GetInput().QueueTouch({0, position, delta, phase});
}

void SdlHost::OnKey(Application& app, int keycode) {
  switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      app.GetScene().GetInput().QueueBackKey();
      break;
    case SDLK_BACKSPACE:
      if (m_TextInputOn) TextEntry::Instance().QueueBackspace();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (m_TextInputOn) TextEntry::Instance().QueueSubmit();
      break;
    default:
      break;
  }
}

void SdlHost::SyncTextInput() {
  const bool wanted = TextEntry::Instance().Wanted();
  if (wanted == m_TextInputOn) return;
  m_TextInputOn = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlHost::PollEvents(Application& app) {
  m_FrameStartTicks = SDL_GetTicks64();
  SyncTextInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        app.Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        m_MouseDown = true;
        OnMouse(app, event.button.x, event.button.y, TouchPhase::Began);
        break;
      case SDL_MOUSEMOTION:
        if (m_MouseDown) OnMouse(app, event.motion.x, event.motion.y, TouchPhase::Moved);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !m_MouseDown) break;
        m_MouseDown = false;
        OnMouse(app, event.button.x, event.button.y, TouchPhase::Ended);
        break;
      case SDL_KEYDOWN:
        OnKey(app, event.key.keysym.sym);
        break;
      case SDL_TEXTINPUT:
        if (m_TextInputOn) TextEntry::Instance().QueueText(event.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.SetFocus(false);
        // The window's own pixels were lost; show the last frame again.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) m_LastDigest.reset();
        break;
      default:
        break;
    }
  }
}

void SdlHost::Present(Scene& scene) {
  m_List.Clear();
  for (const DrawSource& source : m_Sources) source(scene, m_List);
  m_List.Sort();
  const uint64_t digest = m_List.Digest();
  if (m_LastDigest == digest) return;
  m_LastDigest = digest;
  Renderer& renderer = m_Display.GetRenderer();
  renderer.Draw(m_List);
  renderer.Present();
  ++m_DrawnFrames;
}

void SdlHost::WaitForNextFrame(double frameSeconds) {
  const uint64_t frameMs = static_cast<uint64_t>(frameSeconds * 1000.0);
  const uint64_t elapsed = SDL_GetTicks64() - m_FrameStartTicks;
  if (elapsed < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - elapsed));
}

}  // namespace engine
