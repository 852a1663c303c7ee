#pragma once

#include <vector>

namespace engine {

class AnimationState;
class GameObject;

// Blends the curves of the given states at their local times and applies the result to
// root and its descendants. Number properties take the weighted mean of the states that
// animate them; the active flag takes the value of the heaviest state. Curves whose path
// names no object are skipped.
void ApplyPose(GameObject& root, const std::vector<const AnimationState*>& states);

}  // namespace engine
