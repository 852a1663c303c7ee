/*
 * Checks how a story choice is shown, taken by touch or by time-out, and followed into its branch.
 * The layer is built from a JSON template and linked into the story, so playing an episode opens
 * it through the interpreter; other tests call UpdateUI directly. Taking an option closes the
 * layer and moves the story to the row after the option's BUTTON_INDEX. The time-out picks by the
 * amount of the first reward, which is also tested apart from the layer.
 */
#include <gtest/gtest.h>

#include <set>

#include "story/choice/TimeOutOption.h"
#include "story/choice/UISelect.h"
#include "story/choice/UISelectSlot.h"
#include "tests/story/StoryTestKit.h"

namespace storytest {
namespace {

std::vector<VNSelectData> Options(std::string_view json) {
  return ParseSelectList(json);
}

TEST(TimeOutOptionTest, TakesTheSmallestFirstRewardWhateverTheStart) {
  const auto options = Options(R"([{"REWARD": [{"ITEM_CODE": 1, "QTY": 3}]},
                                   {"REWARD": [{"ITEM_CODE": 1, "QTY": 1}]},
                                   {"REWARD": [{"ITEM_CODE": 1, "QTY": 2}]}])");
  // The seed changes where the random choice starts, but the amounts 3, 1 and 2 leave only index 1
  // as the smallest.
  for (uint32_t seed = 0; seed < 20; ++seed) {
    engine::Random::Shared().Seed(seed);
    EXPECT_EQ(Quillmark::ChooseTimeOutOption(options), 1u) << seed;
  }
}

TEST(TimeOutOptionTest, OptionsWithoutRewardsAreEachTakenSometimes) {
  const auto options = Options(R"([{"GROUP_CODE": 1}, {"GROUP_CODE": 1}])");
  std::set<size_t> taken;
  // With no rewards to compare the seed decides, and forty seeds are enough to see both options.
  for (uint32_t seed = 0; seed < 40; ++seed) {
    engine::Random::Shared().Seed(seed);
    taken.insert(Quillmark::ChooseTimeOutOption(options));
  }
  EXPECT_EQ(taken, (std::set<size_t>{0, 1}));
}

// The real choice layer from a template: pooled option buttons with caption labels.
class ChoiceLayerTest : public StoryFixture {
 protected:
  // The link has to be set before a test plays an episode, since the story opens its choices
  // through it.
  void SetUp() override {
    StoryFixture::SetUp();
    choice = MakeLayer();
    story->LayerLinks().m_Select = choice;
  }
  static UISelect* MakeLayer() {
    // The slot template is inactive, so it does not show as an option itself. The timer's root and
    // its slider are the same object here.
    engine::Json layer = engine::Json::parse(R"({
      "name": "UISelect",
      "components": [ { "type": "UISelect", "fields": {
          "m_SelectPrefab": "SlotPrefab", "m_RootOfTimer": "Timer", "m_SliderOfTimer": "Timer" } } ],
      "children": [
        { "name": "SlotPrefab", "active": false,
          "components": [ { "type": "UISelectSlot", "fields": { "m_LabelOfText": "SlotPrefab/Label" } } ],
          "children": [ { "name": "Label", "components": [ { "type": "UILabel" } ] } ] },
        { "name": "Timer", "components": [ { "type": "UIProgressBar" } ] } ] })");
    // Set up first, then hidden: the layer stays closed until UpdateUI shows options. The returned
    // pointer does not own it; the scene object does.
    auto* made = engine::Templates::InstantiateJson(layer, nullptr)->GetComponent<UISelect>();
    made->Initialization();
    made->Hide();
    return made;
  }
  std::vector<engine::Vec3> SlotPositions() const {
    std::vector<engine::Vec3> positions;
    for (const auto& slot : choice->Slots())
      positions.push_back(slot->CacheTransform().localPosition);
    return positions;
  }
  UISelect* choice = nullptr;
};

// Row 1 opens group 7 with a limit of 5 seconds. Each option then has two rows with the same
// SELECT_TYPE: the caption, named by BUTTON_INDEX, and the branch after it. Option 1 is captioned
// by row 2 and continues at row 3.
constexpr const char* kEPISODE = R"([
  {"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7, "TIME_LIMIT": 5}},
  {"INDEX": 2, "SCRIPT": {"ENGLISH": "Go {0}", "SELECT_TYPE": 1}},
  {"INDEX": 3, "SCRIPT": {"ENGLISH": "went", "SELECT_TYPE": 1}},
  {"INDEX": 4, "SCRIPT": {"ENGLISH": "Stay", "SELECT_TYPE": 2}},
  {"INDEX": 5, "SCRIPT": {"ENGLISH": "stayed", "SELECT_TYPE": 2}},
  {"INDEX": 6, "SCRIPT": {"ENGLISH": "Wait", "SELECT_TYPE": 3}},
  {"INDEX": 7, "SCRIPT": {"ENGLISH": "waited", "SELECT_TYPE": 3}}])";
// The group 8 entry must not appear in the choice of row 1, so three slots are expected and not
// four. The smallest reward belongs to BUTTON_INDEX 4.
constexpr const char* kOPTIONS = R"([
  {"GROUP_CODE": 7, "BUTTON_INDEX": 2, "REWARD": [{"ITEM_CODE": 9, "QTY": 3}]},
  {"GROUP_CODE": 7, "BUTTON_INDEX": 4, "REWARD": [{"ITEM_CODE": 9, "QTY": 1}]},
  {"GROUP_CODE": 7, "BUTTON_INDEX": 6, "REWARD": [{"ITEM_CODE": 9, "QTY": 2}]},
  {"GROUP_CODE": 8, "BUTTON_INDEX": 2}])";

TEST_F(ChoiceLayerTest, OptionsStandAsAStaircaseCaptionedByTheirRows) {
  Load(kEPISODE, kOPTIONS);
  story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script);
  h.Step(8);  // typed, well inside the time limit
  ASSERT_EQ(choice->Slots().size(), 3u);
  // From (30, -100) each further option stands 70 to the right and 80 lower.
  EXPECT_EQ(SlotPositions(),
            (std::vector<engine::Vec3>{{30, -100, 0}, {100, -180, 0}, {170, -260, 0}}));
  auto* first = dynamic_cast<UISelectSlot*>(choice->Slots()[0].Get());
  // The braces are part of the caption and must come through unchanged.
  EXPECT_EQ(first->gameObject().Find("Label")->GetComponent<ui::UILabel>()->Text(), "Go {0}");
  EXPECT_TRUE(choice->IsActiveTimer());
  EXPECT_TRUE(choice->IsEnableDirection());

  // The touch takes effect inside the call: the layer is hidden, its slots are gone and the timer
  // is off before another frame runs.
  first->OnTouch();
  EXPECT_FALSE(choice->gameObject().ActiveSelf());
  EXPECT_TRUE(choice->Slots().empty());
  EXPECT_FALSE(choice->IsActiveTimer());
  EXPECT_EQ(story->GetCurrentIndex(), 3);  // the branch starts after the caption row
  EXPECT_EQ(story->SelectType(), 1);
}

TEST_F(ChoiceLayerTest, SingleOptionIsCentredWithoutTimer) {
  // A limit of 5 is passed on purpose: a single option gets no timer even so. It also goes into
  // its own list, which is why Slots() stays empty.
  choice->UpdateUI(Options(R"([{"GROUP_CODE": 8, "BUTTON_INDEX": 2}])"), 5);
  EXPECT_TRUE(choice->Slots().empty());
  ASSERT_EQ(choice->SingleSlot().size(), 1u);
  EXPECT_EQ(choice->SingleSlot()[0]->CacheTransform().localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(choice->IsActiveTimer());
  EXPECT_FALSE(choice->gameObject().Find("Timer")->ActiveSelf());
}

TEST_F(ChoiceLayerTest, TimeOutTakesTheSmallestRewardAndPausesWithTheBacklog) {
  Load(kEPISODE, kOPTIONS);
  story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script);
  h.Step(8, 0.25f);  // typed; the timer started when the options showed
  ASSERT_TRUE(choice->IsActiveTimer());
  h.RunFor(2);
  // The options have shown for two to three seconds by now. The ten seconds that follow would use
  // up the limit if the pause did not hold the timer.
  choice->Notify(UISelect::kNOTIFY::PauseTimer);
  h.RunFor(10);
  EXPECT_EQ(story->GetCurrentIndex(), 1);
  choice->Notify(UISelect::kNOTIFY::ResumeTimer);
  // Together with the time before the pause this stays under 5 seconds, so the story is still on
  // the choice row. The next two seconds pass the limit.
  h.RunFor(2);
  EXPECT_EQ(story->GetCurrentIndex(), 1);
  h.RunFor(2);
  EXPECT_EQ(story->GetCurrentIndex(), 5);  // the branch of the option with reward amount 1
}

TEST_F(ChoiceLayerTest, NoTimerWithoutATimeLimit) {
  choice->UpdateUI(Options(kOPTIONS), 0);
  EXPECT_FALSE(choice->IsActiveTimer());
  EXPECT_FALSE(choice->gameObject().Find("Timer")->ActiveSelf());
}

// A choice layer closed and opened again (as every story set-up does) keeps its full set
// of buttons, whether it was closed idle or with a choice open.
TEST_F(ChoiceLayerTest, RecreatedLayerShowsEveryOption) {
  const std::string five = R"([{"BUTTON_INDEX": 1}, {"BUTTON_INDEX": 2}, {"BUTTON_INDEX": 3},
                               {"BUTTON_INDEX": 4}, {"BUTTON_INDEX": 5}])";
  struct Case {
    size_t openAtClose;
    std::string next;
    size_t expected;
  };
  // The first case closes the layer idle, the others with two or three options open. The following
  // layer must show its full count whatever the earlier one was holding.
  for (const Case& c :
       {Case{0, five, 5}, Case{2, R"([{"BUTTON_INDEX": 1}, {"BUTTON_INDEX": 2}])", 2},
        Case{3, five, 5}}) {
    std::vector<VNSelectData> open = Options(five);
    open.resize(c.openAtClose);
    if (!open.empty()) choice->UpdateUI(open, 0);
    // Disposed while its object still exists, then destroyed, then one frame for the scene to
    // settle before the next layer is made.
    choice->DisposeObject();
    h.scene().DestroyImmediate(&choice->gameObject());
    h.Step();
    choice = MakeLayer();
    // The story still holds the destroyed layer, so the link has to be renewed along with the
    // pointer.
    story->LayerLinks().m_Select = choice;
    choice->UpdateUI(Options(c.next), 0);
    EXPECT_EQ(choice->Slots().size(), c.expected) << c.openAtClose;
    choice->Hide();
  }
}

// An option naming the last possible row has no branch after it: taking it neither
// overflows nor leaves the story waiting.
TEST_F(ChoiceLayerTest, OptionAtTheTopOfTheIndexRangeDoesNotOverflow) {
  // 2147483647 is the largest int32_t, so the usual step to BUTTON_INDEX + 1 has no valid result.
  // The second option is there to keep the choice out of the single-option path.
  Load(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}},
           {"INDEX": 2147483647, "SCRIPT": {"ENGLISH": "last", "SELECT_TYPE": 1}}])",
       R"([{"GROUP_CODE": 7, "BUTTON_INDEX": 2147483647}, {"GROUP_CODE": 7, "BUTTON_INDEX": 2}])");
  story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script);
  TypeOut();
  ASSERT_EQ(choice->Slots().size(), 2u);
  dynamic_cast<UISelectSlot*>(choice->Slots()[0].Get())->OnTouch();
  EXPECT_FALSE(choice->gameObject().ActiveSelf());
  EXPECT_EQ(story->State(), Quillmark::VNScriptInterpreter::kSTATE::SelectTalk);
  // Counting goes on from row 1, so the tap leads to index 2. The episode has no such row, and the
  // story ends once.
  Tap();
  EXPECT_EQ(story->GetCurrentIndex(), 2) << "taps go on from the choice row";
  EXPECT_EQ(story->endings.size(), 1u);
}

}  // namespace
}  // namespace storytest
