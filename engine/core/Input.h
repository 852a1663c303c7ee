#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin bottom-left
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The input of one frame. The window host (or a test) queues what happened; the
// scene moves the queue into the current frame at the frame's start, so every
// reader of one frame sees the same touches and back-key edge.
class Input {
 public:
  // Queueing, for the host and tests.
  void QueueTouch(const Touch& touch) { m_PendingTouches.push_back(touch); }
  void QueueBackKey() { m_PendingBack = true; }

  // Reading, for the game.
  const std::vector<Touch>& Touches() const { return m_Touches; }
  int TouchCount() const { return static_cast<int>(m_Touches.size()); }
  const Touch& GetTouch(int index) const { return m_Touches.at(static_cast<size_t>(index)); }
  // True in exactly one frame per press.
  bool BackKeyDown() const { return m_BackDown; }

  // Forgets this frame's touches and back key, so nothing read later in the frame sees them.
  void ResetInputAxes() {
    m_Touches.clear();
    m_BackDown = false;
  }

  void BeginFrame() {
    m_Touches = std::move(m_PendingTouches);
    m_PendingTouches.clear();
    m_BackDown = m_PendingBack;
    m_PendingBack = false;
  }

 private:
  std::vector<Touch> m_PendingTouches;
  std::vector<Touch> m_Touches;
  bool m_PendingBack = false;
  bool m_BackDown = false;
};

}  // namespace engine
