/*
 * Drives engine::Animation through a test scene, frame by frame, with clips parsed from inline
 * JSON. Each Step moves the playing clips on; the tests then read the result from the transforms
 * the curves write to and from the EventLog that receives the clip's events. Later tests check
 * AnimationClip alone: its parsing errors, its derived length and its curve values.
 */
#include "engine/media/Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/media/ColorAnimatable.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::MethodArgument;

// A parse failure is reported here with the parser's own reason, and the null clip still goes back
// to the caller, because a function that returns a value cannot use ASSERT.
std::shared_ptr<AnimationClip> Clip(const std::string& json, const std::string& name = "Clip") {
  std::string error;
  auto clip = AnimationClip::Parse(json, name, &error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// Records every animation event it receives, with the animation's state at that moment.
class EventLog : public engine::Component, public engine::MethodTarget {
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;

  // Writes a call as "UpdateUser(3)" or "UpdateArrow(up)", or as the bare name when the event has
  // no argument. Returning false for "Unknown" plays the part of a receiver that does not know the
  // method.
  bool InvokeMethod(const std::string& method, const MethodArgument& arg) override {
    if (method == "Unknown") return false;
    std::string call = method;
    if (std::holds_alternative<int32_t>(arg.value)) call += "(" + std::to_string(arg.Int()) + ")";
    if (std::holds_alternative<std::string>(arg.value)) call += "(" + arg.Text() + ")";
    calls.push_back(call);
    // Runs inside the delivery of the event, after it is recorded, so a test can stop or start
    // clips while the animation is still working through the frame.
    if (onCall) onCall(method);
    return true;
  }
};

// Gives the alpha and color curves a plain target whose values can be read back directly.
class Tinted : public engine::Component, public engine::ColorAnimatable {
 public:
  engine::Color color;
  float alpha = 1;
  engine::Color AnimatedColor() const override { return color; }
  void SetAnimatedColor(engine::Color c) override { color = c; }
  float AnimatedAlpha() const override { return alpha; }
  void SetAnimatedAlpha(float a) override { alpha = a; }
};

// The harness must stay the first member, since the initializers below it create their objects in
// its scene. The child is named "Door" because the clips address it by that path from the root,
// which carries both the Animation and the log.
class AnimationTest : public ::testing::Test {
 protected:
  test::Harness harness;
  GameObject* root = harness.scene().CreateObject("Root");
  GameObject* child = harness.scene().CreateObject("Door", root);
  Animation* animation = root->AddComponent<Animation>();
  EventLog* log = root->AddComponent<EventLog>();
};

// Door moves at 100 units a second, so its x tells the clip time: 25 at 0.25 s, 200 at the end.
// The events lie on the start, on the end and on frame borders of 0.25 s steps, where one could be
// lost or sent twice.
const char* kDayClip = R"({
  "length": 2,
  "curves": [ { "path": "Door", "property": "position.x", "keys": [[0, 0], [2, 200]] } ],
  "events": [ { "time": 0, "function": "Begin" },
              { "time": 0.5, "function": "UpdateUser", "int": 3 },
              { "time": 1.0, "function": "UpdateArrow", "string": "up" },
              { "time": 2.0, "function": "EndAnimation" } ] })";

TEST_F(AnimationTest, EventsFireOnceEachInTimeOrderWithArguments) {
  animation->AddClip(Clip(kDayClip), "Day");
  ASSERT_TRUE(animation->Play("Day"));
  harness.Step(1, 0.25f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Begin"}));
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 25);
  // Clip time is now exactly 1.0 s, and the event at 1.0 has to come in this frame, not in the
  // next one.
  harness.Step(3, 0.25f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Begin", "UpdateUser(3)", "UpdateArrow(up)"}));
  harness.Step(4, 0.25f);
  EXPECT_EQ(log->calls.back(), "EndAnimation");
  EXPECT_EQ(log->calls.size(), 4u);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 200);  // the end pose stays
  // Frames after the end must not send the last event again.
  harness.Step(4, 0.25f);
  EXPECT_EQ(log->calls.size(), 4u);
}

// No test line calls Play: switching the root on starts the default clip. After 0.75 s, two events
// have come.
TEST_F(AnimationTest, PlayOnEnableReplaysFromTheStartOnEveryActivation) {
  animation->AddClip(Clip(kDayClip), "Day");
  animation->SetDefaultClipName("Day");
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying());
  harness.Step(3, 0.25f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Begin", "UpdateUser(3)"}));

  root->SetActive(false);
  EXPECT_FALSE(animation->IsPlaying());
  // Time spent inactive must not count. The second activation starts at 0 again, so one more frame
  // gives 0.25 s and x = 25, not a continuation from 0.75 s.
  harness.Step(2, 0.25f);
  root->SetActive(true);
  harness.Step(1, 0.25f);
  EXPECT_EQ(log->calls.back(), "Begin");
  EXPECT_FLOAT_EQ(animation->GetState("Day")->Time(), 0.25f);
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 25);
}

TEST_F(AnimationTest, HandlerThatStopsTheClipCutsOffItsLaterEvents) {
  animation->AddClip(Clip(R"({ "length": 1, "events": [
      { "time": 0.5, "function": "First" }, { "time": 0.6, "function": "Second" } ] })"),
                     "Clip");
  log->onCall = [this](const std::string& method) {
    if (method == "First") animation->Stop();
  };
  animation->Play("Clip");
  // One frame of 1 s passes both events, so the stop made by "First" has to be noticed between two
  // events of the same frame.
  harness.Step(1, 1.0f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"First"}));
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, HandlerMayPlayTheNextClipFromTheLastEvent) {
  animation->AddClip(Clip(kDayClip), "Day");
  int plays = 0;
  log->onCall = [&](const std::string& method) {
    // The first EndAnimation makes plays 1 and starts the clip again; the second makes it 2 and
    // lets the clip end. The restart happens while the animation is finishing the same clip, and
    // that finish must not stop the new run.
    if (method == "EndAnimation" && ++plays < 2) animation->Play("Day");
  };
  animation->Play("Day");
  harness.Step(8, 0.25f);
  EXPECT_TRUE(animation->IsPlaying());
  harness.Step(8, 0.25f);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "Begin"), 2);
  EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "EndAnimation"), 2);
}

// Each wrap mode runs for 2.25 s, in short frames and for most modes also in one long frame, and
// the events must come out the same either way. Loop passes A and B at 0.25, 0.75, 1.25, 1.75 and
// 2.25 s. PingPong runs backwards in its second turn, so B comes at 1.25 s, A at 1.75 s, and A
// again at 2.25 s going forward.
TEST_F(AnimationTest, WrapModesPassEventsOncePerTurn) {
  struct Case {
    const char* wrap;
    int frames;  // 2.25 s in all, over a 1 s clip
    std::vector<std::string> expected;
    bool playing;
  };
  const std::vector<Case> cases = {
      {"Loop", 9, {"A", "B", "A", "B", "A"}, true},
      {"Loop", 1, {"A", "B", "A", "B", "A"}, true},      // one long frame passes them all
      {"PingPong", 9, {"A", "B", "B", "A", "A"}, true},  // back and forth
      {"PingPong", 1, {"A", "B", "B", "A", "A"}, true},
      {"ClampForever", 9, {"A", "B"}, true},  // holds the end, still playing
      {"Once", 9, {"A", "B"}, false},
      {"Once", 1, {"A", "B"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wrap) + " in " + std::to_string(c.frames) + " frames");
    // The log and the clip name are shared by all cases: old calls are dropped here, and each new
    // clip has to take the place of the one added before under "Clip".
    log->calls.clear();
    animation->AddClip(Clip(std::string(R"({ "length": 1, "wrapMode": ")") + c.wrap +
                            R"(", "events": [ { "time": 0.25, "function": "A" },
                                              { "time": 0.75, "function": "B" } ] })"),
                       "Clip");
    animation->Play("Clip");
    harness.Step(c.frames, 2.25f / static_cast<float>(c.frames));
    EXPECT_EQ(log->calls, c.expected);
    EXPECT_EQ(animation->IsPlaying(), c.playing);
  }
}

// Both curves are constant, so x shows the weights alone. Half way through the 1 s fade it is 0 *
// 0.5 + 100 * 0.5 = 50, and at the full second 100.
TEST_F(AnimationTest, CrossFadeBlendsByWeightThenStopsTheOldClip) {
  animation->AddClip(Clip(R"({ "length": 10, "curves": [
      { "path": "Door", "property": "position.x", "keys": [[0, 0], [10, 0]] } ] })"),
                     "Closed");
  animation->AddClip(Clip(R"({ "length": 10, "curves": [
      { "path": "Door", "property": "position.x", "keys": [[0, 100], [10, 100]] } ] })"),
                     "Open");
  animation->Play("Closed");
  harness.Step(1, 0.25f);
  ASSERT_TRUE(animation->CrossFade("Open", 1.0f));
  harness.Step(2, 0.25f);
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 50);
  EXPECT_TRUE(animation->IsPlaying("Closed"));
  harness.Step(2, 0.25f);
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 100);
  // Allows one more frame after the full fade before the old clip has to be stopped.
  harness.Step(1, 0.25f);
  EXPECT_FALSE(animation->IsPlaying("Closed"));
  EXPECT_TRUE(animation->IsPlaying("Open"));
  // An unknown clip name is refused with false.
  EXPECT_FALSE(animation->CrossFade("Missing"));
}

TEST_F(AnimationTest, StatesByNameAndNumberSetTimeSampleAndSpeed) {
  animation->AddClip(Clip(kDayClip), "Day");
  animation->AddClip(Clip(kDayClip), "Night");
  // State numbers start at 1 and follow the order of adding, so with two clips both 0 and 3 give
  // null.
  EXPECT_EQ(animation->GetStateAt(1)->Name(), "Day");
  EXPECT_EQ(animation->GetStateAt(2), animation->GetState("Night"));
  EXPECT_EQ(animation->GetStateAt(0), nullptr);
  EXPECT_EQ(animation->GetStateAt(3), nullptr);
  EXPECT_EQ(animation->GetState("Dusk"), nullptr);

  animation->Play("Day");
  engine::AnimationState* day = animation->GetState("Day");
  // Set before the first frame, so the clip never passes time 0 and "Begin" is not sent. Sample
  // then poses the objects at 1.0 s without a frame having run.
  day->SetTime(1.0f);
  animation->Sample();
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 100);

  day->SetSpeed(0);  // held: time stands, still playing, no events
  harness.Step(4, 0.25f);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(day->Time(), 1.0f);
  EXPECT_TRUE(log->calls.empty());

  day->SetSpeed(1);
  day->SetTime(day->Length());  // jump to the end: ends next frame, skipping the events
  harness.Step(1, 0.25f);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 200);
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(AnimationTest, ActiveAlphaColourAndTransformCurvesReachTheirTargets) {
  Tinted* tint = child->AddComponent<Tinted>();
  // Starts inactive, so the active curve has to reach an object that is switched off.
  child->SetActive(false);
  animation->AddClip(Clip(R"({ "length": 1, "curves": [
      { "path": "Door", "property": "active", "keys": [[0, 0], [0.5, 1]] },
      { "path": "Door", "property": "alpha", "keys": [[0, 0], [1, 1]] },
      { "path": "Door", "property": "color.g", "keys": [[0, 1], [1, 0]] },
      { "path": "", "property": "scale.y", "keys": [[0, 1], [1, 3]] },
      { "path": "", "property": "rotation.z", "keys": [[0, 0], [1, 90]] },
      { "path": "Missing/Child", "property": "position.x", "keys": [[0, 5]] } ] })"),
                     "Show");
  animation->Play("Show");
  // At a quarter of the clip, alpha is 0.25, green 1 - 0.25 = 0.75 and scale.y 1 + 2 * 0.25 = 1.5.
  // Red and scale.x have no curve and keep their values. The active curve holds 0 until its key at
  // 0.5 s instead of blending, and the curve with the missing path must not hinder the others.
  harness.Step(1, 0.25f);
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_FLOAT_EQ(tint->alpha, 0.25f);
  EXPECT_FLOAT_EQ(tint->color.g, 0.75f);
  EXPECT_FLOAT_EQ(tint->color.r, 1);
  EXPECT_FLOAT_EQ(root->transform().localScale.y, 1.5f);
  EXPECT_FLOAT_EQ(root->transform().localScale.x, 1);
  harness.Step(1, 0.25f);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FLOAT_EQ(root->transform().localEulerAngles.z, 45);
}

TEST_F(AnimationTest, EventWithoutReceiverIsLogged) {
  // Hides the fixture's EventLog of the same name, which stays on the root and refuses "Unknown".
  test::LogCapture log;
  const std::vector<std::string>& warnings = log.Messages();
  animation->AddClip(
      Clip(R"({ "length": 1, "events": [ { "time": 0.5, "function": "Unknown" } ] })"), "Clip");
  animation->Play("Clip");
  harness.Step(1, 1.0f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"Unknown\" of clip Clip has no receiver"), std::string::npos);
}

// Each pair holds a clip and a piece of the message it must cause. Parse gives null and fills the
// error, so a clip is never returned half read.
TEST(AnimationClipTest, RejectsMalformedClipsWithAReason) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[]", "not a JSON object"},
      {"{ \"curves\": [ { \"property\": \"size\", \"keys\": [[0, 1]] } ] }", "unknown property"},
      {"{ \"curves\": [ { \"property\": \"alpha\", \"keys\": [] } ] }", "without keys"},
      {"{ \"curves\": [ { \"property\": \"alpha\", \"keys\": [[0]] } ] }", "[time, value]"},
      {"{ \"events\": [ { \"time\": 1 } ] }", "no function"},
      {"{ \"events\": [ { \"function\": \"A\" } ] }", "no time"},
      {"{ \"wrapMode\": \"Bounce\" }", "wrap mode"},
      {"{ \"length\": -1 }", "negative length"},
  };
  for (const auto& [json, reason] : cases) {
    std::string error;
    EXPECT_EQ(AnimationClip::Parse(json, "Bad", &error), nullptr) << json;
    EXPECT_NE(error.find(reason), std::string::npos) << json << " -> " << error;
  }
}

// The name in the JSON wins over the one passed in. Without a "length", the clip lasts until its
// latest key or event, here the event at 4 s.
TEST(AnimationClipTest, LengthNameAndCurveValues) {
  auto clip = Clip(R"({ "name": "Blink", "curves": [
      { "property": "alpha", "keys": [[1, 0.5], [0, 0], [3, 1]] },
      { "property": "active", "keys": [[0, 1], [2, 0]] } ],
      "events": [ { "time": 4, "function": "End" } ] })",
                   "FileName");
  EXPECT_EQ(clip->Name(), "Blink");
  EXPECT_FLOAT_EQ(clip->Length(), 4);
  const engine::AnimationCurve& alpha = clip->Curves()[0];
  // The keys were given out of time order and must be sorted first. Before the first and after the
  // last key the end values hold; at 2 s, half way from (1, 0.5) to (3, 1), the value is 0.75.
  EXPECT_FLOAT_EQ(alpha.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(alpha.Evaluate(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(alpha.Evaluate(2), 0.75f);
  EXPECT_FLOAT_EQ(alpha.Evaluate(9), 1);
  const engine::AnimationCurve& active = clip->Curves()[1];
  // An active curve keeps the value of the last key passed, so it is still 1 at 1.9 s.
  EXPECT_FLOAT_EQ(active.Evaluate(1.9f), 1);
  EXPECT_FLOAT_EQ(active.Evaluate(2), 0);
}

}  // namespace
