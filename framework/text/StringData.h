#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace Quillmark {

// One row of a text table, in the current language.
struct StringData {
  int32_t INDEX = 0;
  std::string STRING;
  QM_RECORD(StringData, INDEX, STRING)
};

}  // namespace Quillmark
