#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptStep.h"

// Reads a script, one step a line; blank lines and lines starting with '#' are skipped.
// Every malformed line is reported (as "line N: ...") and the script is then refused.
struct ParsedScript {
  Script steps;
  std::vector<std::string> errors;
};
ParsedScript ParseScript(std::string_view text);
