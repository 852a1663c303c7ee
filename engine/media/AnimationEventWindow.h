#pragma once

#include <vector>

#include "engine/media/AnimationClip.h"

namespace engine {

// The events a clip passes, in the order they are passed, while its playing time moves
// forward from `from` to `to` under a wrap mode. Events at `from` count only when
// includeFrom (the first step after a start); events at `to` always count. A loop
// passes its events once per turn, a ping-pong on its way back too.
std::vector<const AnimationEvent*> EventsPassed(const AnimationClip& clip, AnimationWrapMode mode,
                                                float from, float to, bool includeFrom);

}  // namespace engine
