#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// What changed on screen since the last drawn frame, as one rectangle: the union of the
// bounds, old and new, of every command removed, inserted or changed in the draw order,
// so a small animation redraws its own corner and not the whole screen.
class DamageTracker {
 public:
  // None when the frame looks the same as the last; the whole screen on the first frame,
  // after Reset, or when most of it changed anyway.
  std::optional<ScreenRect> Update(const DrawList& list, const ScreenRect& screen);
  // Forget the last frame (its pixels were lost): the next frame is drawn whole.
  void Reset() { m_Drawn = false; }

 private:
  // Union of the bounds of the commands that differ between m_Last and m_Next.
  ScreenRect ChangedArea() const;

  struct Entry {
    uint64_t digest;
    ScreenRect bounds;
  };
  std::vector<Entry> m_Last;
  std::vector<Entry> m_Next;
  bool m_Drawn = false;
};

}  // namespace engine
