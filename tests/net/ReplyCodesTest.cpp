/*
 * Pins down how NetworkManager tells good replies from bad, with fixed inputs and no backend. One
 * test reads codes from the reply's text, the other judges the outcome of the call itself.
 */
#include <gtest/gtest.h>

#include "net/NetworkManager.h"

namespace {

struct ReplyCase {
  const char* reply;
  bool isError;
  int32_t result;
};

TEST(ReplyCodesTest, ErrorAndResultAreReadAsIntegersWithMissingMembersZero) {
  // Any nonzero ERROR counts, even a negative one or digits in a string. RESULT is clamped, not
  // wrapped: 4294967297 is 2^32 + 1, which truncation would turn into 1.
  const ReplyCase cases[] = {
      {"", false, 0},
      {"{}", false, 0},
      {R"({"ERROR":0})", false, 0},
      {R"({"ERROR":3})", true, 0},
      {R"({"ERROR":"3"})", true, 0},
      {R"({"ERROR":0,"RESULT":7})", false, 7},
      {R"({"RESULT":"12"})", false, 12},
      {"not json", false, 0},
      // Numbers past every integer range stop at the limit rather than overflow.
      {R"({"ERROR":1e300})", true, 0},
      {R"({"ERROR":-1e300,"RESULT":1e300})", true, 2147483647},
      {R"({"RESULT":-1e300})", false, -2147483647 - 1},
      {R"({"RESULT":4294967297})", false, 2147483647},
      {R"({"RESULT":18446744073709551615})", false, 2147483647},
      {R"({"ERROR":"99999999999999999999","RESULT":"-99999999999999999999"})", true,
       -2147483647 - 1},
  };
  for (const ReplyCase& each : cases) {
    EXPECT_EQ(NetworkManager::IsResultError(each.reply), each.isError) << each.reply;
    EXPECT_EQ(NetworkManager::GetResultCode(each.reply), each.result) << each.reply;
  }
}

// Here the task's status decides, not the reply's ERROR member.
TEST(ReplyCodesTest, OnlyACompletedCallIsNotAnError) {
  EXPECT_FALSE(NetworkManager::IsError({platform::TaskStatus::Completed, "{}", {}}));
  EXPECT_TRUE(NetworkManager::IsError({platform::TaskStatus::Faulted, {}, "down"}));
  EXPECT_TRUE(NetworkManager::IsError({platform::TaskStatus::Cancelled, {}, {}}));
}

}  // namespace
