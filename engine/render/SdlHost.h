#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"

namespace engine {

// The window host: SDL events become touches (design pixels, origin bottom-left),
// the back key (Escape, Android back), focus changes, text entry and quit; each
// frame the draw sources fill one draw list, and only the area where it differs from
// the last drawn one is drawn again, so a still screen costs no drawing and a small
// animation only its own area.
class SdlHost final : public Host {
 public:
  using DrawSource = std::function<void(Scene&, DrawList&)>;
  // Where the last Present spent its time, for the frame benchmark: filling and sorting
  // the draw list, and drawing the changed area.
  struct PresentTimes {
    double submitSeconds = 0;
    double drawSeconds = 0;
  };

  explicit SdlHost(Display& display) : m_Display(display) {}

  // Sources run in the order added; the list is sorted by draw key afterwards.
  void AddDrawSource(DrawSource source) { m_Sources.push_back(std::move(source)); }

  void PollEvents(Application& app) override;
  void Present(Scene& scene) override;
  void WaitForNextFrame(double frameSeconds) override;

  uint64_t DrawnFrames() const { return m_DrawnFrames; }
  const PresentTimes& LastPresentTimes() const { return m_LastPresentTimes; }

 private:
  void OnMouse(Application& app, int x, int y, TouchPhase phase);
  void OnKey(Application& app, int keycode);
  void SyncTextInput();

  Display& m_Display;
  std::vector<DrawSource> m_Sources;
  DrawList m_List;
  DamageTracker m_Damage;
  uint64_t m_DrawnFrames = 0;
  PresentTimes m_LastPresentTimes;
  bool m_MouseDown = false;
  Vec2 m_LastTouch;
  bool m_TextInputOn = false;
  // When the next frame is due: frames are paced to the step itself, not to whole
  // milliseconds, so a 16.67 ms step does not run at 62.5 frames a second.
  std::optional<std::chrono::steady_clock::time_point> m_NextFrameDue;
};

}  // namespace engine
