/*
 * Checks JSON reading and writing from text alone: how deep nesting may go, how repeated keys
 * merge, and what counts as one complete document. Two small builders make nested text of an exact
 * depth, so the limit is probed right at kMaxJsonDepth and one past it. A refusal shows as an
 * empty optional from ParseJson, and DumpJson is compared with the text that was read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

// Nested(2, '[', ']', "1") gives [[1]]; an empty inner text leaves the innermost pair empty.
std::string Nested(size_t depth, char open, char close, const char* inner) {
  return std::string(depth, open) + inner + std::string(depth, close);
}

// A depth of 2 gives {"a":{"a":1}}.
std::string NestedObjects(size_t depth) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
  text += "1";
  return text + std::string(depth, '}');
}

TEST(JsonTest, NestingIsBoundedForArraysAndObjects) {
  struct Case {
    std::string text;
    bool read;
  };
  const std::vector<Case> cases = {
      {Nested(engine::kMaxJsonDepth, '[', ']', "1"), true},
      {Nested(engine::kMaxJsonDepth + 1, '[', ']', "1"), false},
      {NestedObjects(engine::kMaxJsonDepth), true},
      {NestedObjects(engine::kMaxJsonDepth + 1), false},
      // Far past the bound: refused before anything recurses over it.
      {Nested(200000, '[', ']', ""), false},
      {std::string(200000, '['), false},
  };
  for (const Case& c : cases) {
    // The message is cut to 40 characters because the longest text here has 400000.
    EXPECT_EQ(engine::ParseJson(c.text).has_value(), c.read) << c.text.substr(0, 40);
  }
}

TEST(JsonTest, MembersKeepTheirOrderAndARepeatedKeyTakesTheLastValueInItsFirstPlace) {
  for (int members : {3, 40}) {  // below and above the size that gets a key index
    std::string text = "{\"z\":0";
    for (int i = 1; i < members; ++i)
      text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    // For members = 3 the text holds z, k1, k2, z, k1: five entries but three distinct keys, so
    // the size must stay 3.
    text += ",\"z\":9,\"k1\":[1]}";
    const std::optional<engine::Json> json = engine::ParseJson(text);
    ASSERT_TRUE(json) << members;
    ASSERT_EQ(json->size(), static_cast<size_t>(members)) << members;
    EXPECT_EQ(json->begin().key(), "z");
    EXPECT_EQ((*json)["z"], 9);
    EXPECT_EQ((*json)["k1"], engine::Json::array({1}));
    // The last key is k2 or k39, which shows that the repeats were not appended at the end.
    EXPECT_EQ(std::next(json->begin(), members - 1).key(), "k" + std::to_string(members - 1));
  }
}

TEST(JsonTest, ReadsEveryKindOfValueAndRefusesWhatIsNotOneDocument) {
  // The value of u is the largest unsigned 64-bit integer; it would change if it passed through a
  // signed integer or a double.
  const std::optional<engine::Json> json = engine::ParseJson(
      R"({"n":null,"b":true,"i":-3,"u":18446744073709551615,"f":1.5,"s":"x","a":[{},[]]})");
  ASSERT_TRUE(json);
  EXPECT_EQ(engine::DumpJson(*json),
            R"({"n":null,"b":true,"i":-3,"u":18446744073709551615,"f":1.5,"s":"x","a":[{},[]]})");
  for (const char* bad : {"", "{", "[1,]", "{\"a\":1}{}", "{\"a\" 1}", "\"\xFF\"", "1 2"}) {
    EXPECT_FALSE(engine::ParseJson(bad)) << bad;
  }
}

}  // namespace
