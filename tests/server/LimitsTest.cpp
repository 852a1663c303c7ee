#include "tests/server/BackendFixture.h"

namespace server {
namespace {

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
  const Json reply = SetUserData(ann, "{\"A\":" + Nested(40) + "}");
  EXPECT_NE(reply.value("ERROR", 0), 0);
}

TEST_F(LimitsTest, UnknownCallablesAndBadBodiesAreErrors) {
  EXPECT_EQ(Post("/call/no_such_function", Json::object())->status, 404);
  EXPECT_EQ(m_Client->Post("/call/get_server_data", "not json", "application/json")->status, 400);
  EXPECT_EQ(Post("/call/get_server_data", Json{{"data", "text"}})->status, 400);
}

TEST(JsonLimitTest, DepthCountsOnlyBracketsOutsideStrings) {
  EXPECT_TRUE(ParseLimitedJson(R"({"a":"[[[[[[[[[[[[[\"[[["})", 2));
  EXPECT_TRUE(ParseLimitedJson(Nested(3), 3));
  EXPECT_FALSE(ParseLimitedJson(Nested(4), 3));
  EXPECT_FALSE(ParseLimitedJson("{", 3));
}

}  // namespace
}  // namespace server
