#include <gtest/gtest.h>

#include "net/NetworkManager.h"

namespace {

struct ReplyCase {
  const char* reply;
  bool isError;
  int32_t result;
};

TEST(ReplyCodesTest, ErrorAndResultAreReadAsIntegersWithMissingMembersZero) {
  const ReplyCase cases[] = {
      {"", false, 0},
      {"{}", false, 0},
      {R"({"ERROR":0})", false, 0},
      {R"({"ERROR":3})", true, 0},
      {R"({"ERROR":"3"})", true, 0},
      {R"({"ERROR":0,"RESULT":7})", false, 7},
      {R"({"RESULT":"12"})", false, 12},
      {"not json", false, 0},
  };
  for (const ReplyCase& each : cases) {
    EXPECT_EQ(NetworkManager::IsResultError(each.reply), each.isError) << each.reply;
    EXPECT_EQ(NetworkManager::GetResultCode(each.reply), each.result) << each.reply;
  }
}

TEST(ReplyCodesTest, OnlyACompletedCallIsNotAnError) {
  EXPECT_FALSE(NetworkManager::IsError({platform::TaskStatus::Completed, "{}", {}}));
  EXPECT_TRUE(NetworkManager::IsError({platform::TaskStatus::Faulted, {}, "down"}));
  EXPECT_TRUE(NetworkManager::IsError({platform::TaskStatus::Cancelled, {}, {}}));
}

}  // namespace
