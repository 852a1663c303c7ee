#include "engine/media/AnimationEventWindow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A long frame over a very short looping clip passes at most this many turns.
constexpr long kMaxTurnsPerStep = 1000;

// Events with local time in [low, high] (the start end only when includeStart), walked
// forward from low, or backward from high.
void Collect(const std::vector<AnimationEvent>& events, float low, float high, bool includeStart,
             bool backward, std::vector<const AnimationEvent*>& out) {
  if (!backward) {
    for (const AnimationEvent& e : events) {
      if ((includeStart ? e.time >= low : e.time > low) && e.time <= high) out.push_back(&e);
    }
    return;
  }
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if ((includeStart ? it->time <= high : it->time < high) && it->time >= low) out.push_back(&*it);
  }
}

}  // namespace

std::vector<const AnimationEvent*> EventsPassed(const AnimationClip& clip, AnimationWrapMode mode,
                                                float from, float to, bool includeFrom) {
  std::vector<const AnimationEvent*> passed;
  const auto& events = clip.Events();
  const float length = clip.Length();
  if (events.empty() || to < from) return passed;

  const bool wraps = mode == AnimationWrapMode::Loop || mode == AnimationWrapMode::PingPong;
  if (!wraps || length <= 0) {
    Collect(events, std::clamp(from, 0.0f, std::max(length, 0.0f)),
            std::clamp(to, 0.0f, std::max(length, 0.0f)), includeFrom, false, passed);
    return passed;
  }

  const long firstTurn = static_cast<long>(std::floor(from / length));
  const long lastTurn =
      std::min(static_cast<long>(std::floor(to / length)), firstTurn + kMaxTurnsPerStep);
  for (long turn = firstTurn; turn <= lastTurn; ++turn) {
    const float base = static_cast<float>(turn) * length;
    const float low = std::max(from - base, 0.0f);
    const float high = std::min(to - base, length);
    const bool backward = mode == AnimationWrapMode::PingPong && turn % 2 != 0;
    // A loop's turn starts at 0, a new point in time; a ping-pong turn starts where
    // the previous one ended, which it already passed.
    const bool includeStart = turn == firstTurn ? includeFrom : mode == AnimationWrapMode::Loop;
    if (backward) {
      Collect(events, length - high, length - low, includeStart, true, passed);
    } else {
      Collect(events, low, high, includeStart, false, passed);
    }
  }
  return passed;
}

}  // namespace engine
