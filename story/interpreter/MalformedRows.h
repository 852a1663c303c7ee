#pragma once

#include <string>
#include <vector>

#include "story/records/VNSelectData.h"
#include "story/records/VNStoryData.h"

namespace Quillmark {

// Rows of an episode that the player copes with but that content should not hold: a
// negative typing speed, and choice options whose caption row or first branch row is
// missing (an index at the top of the integer range has no row after it). One line per
// problem, naming the row or the option.
std::vector<std::string> FindMalformedRows(const std::vector<VNStoryData>& rows,
                                           const std::vector<VNSelectData>& options);

}  // namespace Quillmark
