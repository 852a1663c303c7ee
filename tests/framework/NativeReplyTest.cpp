/*
 * Sends replies by manager name and method name, as text, and checks that a reply runs only when
 * the manager exists and has accepted that method.
 */
#include <gtest/gtest.h>

#include "framework/core/NativeReply.h"
#include "framework/core/Singleton.h"
#include "tests/support/Harness.h"

namespace Quillmark {

class ShareProbe : public SingletonGameObject<ShareProbe>, public NativeReplyReceiver {
 public:
  ShareProbe() {
    // The handler captures this, which holds because the table is a member of the same object.
    m_Replies.Accept("OnPostResult", [this](const std::string& text) { results.push_back(text); });
  }
  const NativeReplyTable& NativeReplies() const override { return m_Replies; }
  std::vector<std::string> results;

 private:
  NativeReplyTable m_Replies;
};

}  // namespace Quillmark

namespace {

TEST(NativeReplyTest, OnlyAcceptedMethodsOfANamedManagerRun) {
  test::Harness h;
  Quillmark::ShareProbe* probe = Quillmark::ShareProbe::Instance();
  EXPECT_TRUE(Quillmark::SendNativeReply("Quillmark.ShareProbe", "OnPostResult", "1"));
  // The first refusal is for a method that was never accepted, the second for an unknown manager;
  // neither may add to results.
  EXPECT_FALSE(Quillmark::SendNativeReply("Quillmark.ShareProbe", "DisposeObject", ""));
  EXPECT_FALSE(Quillmark::SendNativeReply("Quillmark.Missing", "OnPostResult", "2"));
  EXPECT_EQ(probe->results, std::vector<std::string>{"1"});
}

}  // namespace
