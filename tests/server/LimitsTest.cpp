/*
 * Checks what the backend and its JSON reader refuse: oversized bodies, deep nesting, unknown
 * callables, malformed requests and a port already in use. The fixture tests go through HTTP to a
 * running backend. The JSON suites call ParseLimitedJson and ReadInteger directly, so a failure
 * there points at the reader and not at the request handling.
 */
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

// Nested(3) gives "[[[]]]", three levels. The depth must not be negative, since it converts to an
// unsigned length.
std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

class LimitsTest : public BackendFixture {};

TEST_F(LimitsTest, OversizedBodiesAreRefused) {
  const std::string big(128 * 1024, 'x');
  auto response = Post("/call/get_server_data", Json{{"data", {{"PAD", big}}}});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 413);
}

TEST_F(LimitsTest, DeeplyNestedJsonIsRefused) {
  auto response =
      m_Client->Post("/call/get_server_data", "{\"data\":" + Nested(40) + "}", "application/json");
  EXPECT_EQ(response->status, 400);
  const Account ann = Guest();
  // The packet travels as a string inside the body, where its brackets do not count towards the
  // body's depth. The limit therefore has to be applied again when the packet itself is parsed.
  const Json reply = SetUserData(ann, "{\"A\":" + Nested(40) + "}");
  EXPECT_NE(reply.value("ERROR", 0), 0);
}

TEST_F(LimitsTest, UnknownCallablesAndBadBodiesAreErrors) {
  EXPECT_EQ(Post("/call/no_such_function", Json::object())->status, 404);
  EXPECT_EQ(m_Client->Post("/call/get_server_data", "not json", "application/json")->status, 400);
  EXPECT_EQ(Post("/call/get_server_data", Json{{"data", "text"}})->status, 400);
}

TEST_F(LimitsTest, ASecondServerOnATakenPortIsRefused) {
  ServerSettings settings = Settings();
  settings.port = m_Backend.Port();
  EmbeddedBackend second;
  std::string error;
  EXPECT_FALSE(second.Start(settings, error));
  EXPECT_EQ(m_Client->Get("/health")->status, 200) << "the first still answers";
}

// The limit is inclusive: three levels pass a limit of 3 and four do not. In the first text the
// escaped quote must not end the string, or the three brackets after it would count.
TEST(JsonLimitTest, DepthCountsOnlyBracketsOutsideStrings) {
  EXPECT_TRUE(ParseLimitedJson(R"({"a":"[[[[[[[[[[[[[\"[[["})", 2));
  EXPECT_TRUE(ParseLimitedJson(Nested(3), 3));
  EXPECT_FALSE(ParseLimitedJson(Nested(4), 3));
  EXPECT_FALSE(ParseLimitedJson("{", 3));
}

TEST(JsonParseTest, ManyMembersKeepTheirOrderAndARepeatedKeyKeepsItsFirstPlace) {
  // 200,000 members: the ordered object's own insert made this take minutes.
  std::string text = "{";
  for (int i = 0; i < 200'000; ++i)
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // The text holds 200,001 members, but the repeated k5 only replaces the value in its sixth
  // place, which leaves 200,000.
  text += "\"k5\":\"again\"}";
  const auto parsed = ParseLimitedJson(text, 4);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 200'000u);
  EXPECT_EQ(parsed->begin().key(), "k0");
  EXPECT_EQ((*parsed)["k5"], "again");
  EXPECT_EQ(std::next(parsed->begin(), 5).key(), "k5");
  EXPECT_EQ(ParseLimitedJson(R"({"b":[1,{"c":null}],"a":true})", 4)->dump(),
            R"({"b":[1,{"c":null}],"a":true})");
}

TEST(JsonParseTest, NumbersOutsideTheIntegerRangeReadAsNoInteger) {
  // 9223372036854775808 is one more than INT64_MAX, while INT64_MIN itself still fits. A fraction
  // is cut off, so 12.9 reads as 12, and a number in quotes is read like a bare one.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"1e300", std::nullopt},
      {"-1e300", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"9.3e18", std::nullopt},
      {"-9223372036854775808", INT64_MIN},
      {"12.9", 12},
      {"\"42\"", 42},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ReadInteger(*ParseLimitedJson(text, 1)), expected) << text;
  }
}

}  // namespace
}  // namespace server
