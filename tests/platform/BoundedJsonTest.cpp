/*
 * Checks that the bounded parser takes arrays nested up to kMaxJsonDepth and answers null for
 * deeper or cut-off text.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/cloud/BoundedJson.h"

namespace {

std::string NestedArrays(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(BoundedJsonTest, RepliesNestedPastTheBoundAreRefused) {
  EXPECT_TRUE(platform::ParseBoundedJson(NestedArrays(platform::kMaxJsonDepth)).is_array());
  EXPECT_TRUE(platform::ParseBoundedJson(NestedArrays(platform::kMaxJsonDepth + 1)).is_null());
  // Half a million open brackets must give null, not exhaust the stack.
  EXPECT_TRUE(platform::ParseBoundedJson(std::string(500000, '[')).is_null());
  EXPECT_TRUE(platform::ParseBoundedJson(R"({"result": )" + NestedArrays(100000) + "}").is_null());
  // Members keep the order of the text, b before a.
  EXPECT_EQ(platform::ParseBoundedJson(R"({"b": 1, "a": [2]})").dump(), R"({"b":1,"a":[2]})");
  EXPECT_TRUE(platform::ParseBoundedJson("{\"a\": ").is_null());
}

}  // namespace
