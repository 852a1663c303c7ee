/*
 * Runs the window side of a frame. PollEvents first matches SDL text input to what TextEntry
 * wants, then turns events into queued touches, keys and text. Present collects a draw list from
 * the sources, sorts it and redraws only the damaged area. WaitForNextFrame sleeps until a due
 * time that moves on by one step per call. The button state, last position and text state carry
 * over between polls.
 */
#include "engine/render/SdlHost.h"

#include <SDL2/SDL.h>

#include <thread>

#include "engine/render/TextEntry.h"

namespace engine {

// The delta is measured from the last position: design points (100, 50) then (104, 47) give (4,
// -3). Began gives zero, since the stored position belongs to an earlier touch.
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

// Calls SDL only when the wish changes; m_TextInputOn also gates Backspace, Enter and typed text.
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
        // A release counts only after a recorded left press, so no touch ends without having
        // begun.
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
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) m_Damage.Reset();
        break;
      default:
        break;
    }
  }
}

void SdlHost::Present(Scene& scene) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  m_List.Clear();
  for (const DrawSource& source : m_Sources) source(scene, m_List);
  m_List.Sort();
  const Clock::time_point submitted = Clock::now();
  m_LastPresentTimes.submitSeconds = std::chrono::duration<double>(submitted - start).count();
  // Stays zero when nothing changed and the method returns early.
  m_LastPresentTimes.drawSeconds = 0;
  Renderer& renderer = m_Display.GetRenderer();
  const ScreenRect screen{0, 0, static_cast<float>(renderer.DesignWidth()),
                          static_cast<float>(renderer.DesignHeight())};
  const std::optional<ScreenRect> damage = m_Damage.Update(m_List, screen);
  if (damage) renderer.Draw(m_List, Color::Black(), *damage);
  // The list holds its commands' pictures: let go of them before the next frame, so a
  // closed screen's pictures can be freed then.
  m_List.Clear();
  if (!damage) return;
  // Without a window on screen nobody sees it: the target alone serves captures.
  if (!m_Display.Options().headless) renderer.Present();
  // Counts headless draws too, but not unchanged frames.
  ++m_DrawnFrames;
  m_LastPresentTimes.drawSeconds = std::chrono::duration<double>(Clock::now() - submitted).count();
}

// With a 16 ms step and a due time of 100, a call at 110 is 10 late: the next due time is 116, a 6
// ms sleep that makes up the delay. A call at 130 is 30 late, more than a step, so the due time
// becomes 146. The first call waits one full step from now.
void SdlHost::WaitForNextFrame(double frameSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto step =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
  const Clock::time_point now = Clock::now();
  // After a stall of more than a frame, start the pace again rather than race to catch up.
  if (!m_NextFrameDue || now - *m_NextFrameDue > step) m_NextFrameDue = now;
  *m_NextFrameDue += step;
  std::this_thread::sleep_until(*m_NextFrameDue);
}

}  // namespace engine
