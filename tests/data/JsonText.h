#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace test {

// JSON written in a test; a typo fails the test rather than reading as null.
inline engine::Json JsonOf(std::string_view text) {
  std::optional<engine::Json> json = engine::ParseJson(text);
  EXPECT_TRUE(json.has_value()) << text;
  return json.value_or(engine::Json());
}

}  // namespace test
