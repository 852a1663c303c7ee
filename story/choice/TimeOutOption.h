#pragma once

#include <cstddef>
#include <vector>

#include "story/records/VNSelectData.h"

namespace Quillmark {

// The option a timed choice takes when its time runs out: one of the smallest first-reward
// amount, an option without rewards counting as amount 0. The walk starts from a random
// option; an option without rewards replaces a candidate of amount 0 only on a coin flip.
// Needs at least one option.
size_t ChooseTimeOutOption(const std::vector<VNSelectData>& options);

}  // namespace Quillmark
