/*
 * Checks how a method is called by name on a game object. InvokeOn offers the name and argument to
 * the object's components until one accepts, and logs a message when none does. Answerer
 * components accept a single configured name and write each accepted call to a list owned by the
 * fixture, so the tests can see which component ran and with what argument.
 */
#include "engine/templates/MethodTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::MethodArgument;

// Answers one method name, recording each call with its argument.
class Answerer : public engine::Component, public engine::MethodTarget {
 public:
  std::string knows;
  // Borrowed from the fixture and used without a null check once the name matches, so it must be
  // set before any call; Add does that.
  std::vector<std::string>* calls = nullptr;
  int index = 0;

  bool InvokeMethod(const std::string& method, const MethodArgument& argument) override {
    // Returning false passes the call on to the next component.
    if (method != knows) return false;
    std::string call = std::to_string(index) + ":" + method;
    // The kind is tested first because Int() gives 0 for other kinds, which would look like a real
    // zero. A call without a value gets no parentheses.
    if (std::holds_alternative<int32_t>(argument.value))
      call += "(" + std::to_string(argument.Int()) + ")";
    if (std::holds_alternative<std::string>(argument.value)) call += "(" + argument.Text() + ")";
    calls->push_back(call);
    return true;
  }
};

class MethodTargetTest : public ::testing::Test {
 protected:
  Answerer* Add(const std::string& knows) {
    auto* answerer = object->AddComponent<Answerer>();
    answerer->knows = knows;
    answerer->calls = &calls;
    // Counted after the new component is attached, so numbering starts at 1.
    answerer->index = static_cast<int>(object->GetComponents<Answerer>().size());
    return answerer;
  }

  // Order matters here: members are initialised from top to bottom, and object needs harness just
  // as logged needs m_Log.
  test::Harness harness;
  engine::GameObject* object = harness.scene().CreateObject("Screen");
  std::vector<std::string> calls;
  test::LogCapture m_Log;
  std::vector<std::string>& logged = m_Log.Messages();
};

TEST_F(MethodTargetTest, FirstComponentThatHasTheMethodRunsItWithTheArgument) {
  Add("OnBtnClose");
  Add("UpdateUser");
  Add("UpdateUser");

  // Components 2 and 3 both know this name, but only 2 may record the call.
  EXPECT_TRUE(engine::InvokeOn(*object, "UpdateUser", {int32_t{3}}));
  EXPECT_TRUE(engine::InvokeOn(*object, "OnBtnClose", {std::string("now")}));
  EXPECT_TRUE(engine::InvokeOn(*object, "OnBtnClose"));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"2:UpdateUser(3)", "1:OnBtnClose(now)", "1:OnBtnClose"}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(MethodTargetTest, UnknownMethodIsLoggedWithTheObjectPath) {
  Add("OnBtnClose");
  EXPECT_FALSE(engine::InvokeOn(*object, "OnBtnOpen"));
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("OnBtnOpen"), std::string::npos);
  EXPECT_NE(logged[0].find("Screen"), std::string::npos);
}

TEST_F(MethodTargetTest, ArgumentReadsAsDefaultsOfTheOtherKinds) {
  const MethodArgument none;
  const MethodArgument number{int32_t{7}};
  const MethodArgument text{std::string("seven")};
  EXPECT_FALSE(none.HasValue());
  EXPECT_EQ(none.Int(), 0);
  EXPECT_EQ(none.Text(), "");
  EXPECT_TRUE(number.HasValue());
  EXPECT_EQ(number.Int(), 7);
  // The number 7 is not turned into "7": reading as another kind never converts.
  EXPECT_EQ(number.Text(), "");
  EXPECT_EQ(text.Int(), 0);
  EXPECT_EQ(text.Text(), "seven");
}

}  // namespace
