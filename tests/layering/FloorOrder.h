#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

// Reads every #include "..." of the project's source folders under `root` and describes
// ("file:line: unit (floor N) includes path of unit (floor M)") each one that reaches a unit on the
// same or a higher floor than the including file's. Units are named by path prefix; the longest
// prefix wins, so app/Constants.h and story/records/ stand on the ground floor while the rest of
// app/ and story/ stand higher.
std::vector<std::string> CheckFloorOrder(const std::filesystem::path& root);

}  // namespace test
