/*
 * Checks what stays open when the logo starts the game over. The parameterised test piles screens
 * onto the lobby, calls the restart step given by its StartOver value and compares the sorted
 * names of the registered screens with the expected ones. The second test makes a language change
 * while a story is playing, then plays the story again and checks that the replaced player's
 * layers are the registered ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "framework/screens/GameManager.h"
#include "framework/screens/ScreenLookup.h"
#include "screens/bag/UIBag.h"
#include "screens/logo/UILogo.h"
#include "screens/mail/UIMail.h"
#include "screens/schedule/UISchedule.h"
#include "screens/shop/UIShop.h"
#include "screens/store/UIStore.h"
#include "screens/tutorial/UITutorial.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/manager/StoryManager.h"
#include "tests/e2e/LaunchFixture.h"

namespace {

using namespace Quillmark;

// One case of the parameterised test. The step is a member pointer, so it needs a live UILogo to
// be called on, and remaining is compared element by element, which is why its order counts.
struct StartOver {
  const char* name;
  void (UILogo::*step)();
  std::vector<std::string> remaining;  // sorted
};

// The busy overlay and the logo that runs the step stay besides the title.
const std::vector<std::string> kTITLE_ONLY{"UILogo", "UINetworkProgress", "UITitle"};
// A language change opens the story player's layers again, hidden.
const std::vector<std::string> kTITLE_AND_STORY_PLAYER{
    "UIBackground",      "UICharacter",    "UIDebug",  "UIIllust", "UILogo",
    "UINetworkProgress", "UIScreenEffect", "UIScript", "UISelect", "UIStoryLog",
    "UIStoryOption",     "UIStoryShadow",  "UITitle"};

// gtest finds this function through the namespace of StartOver and prints the name in its messages
// in place of the raw bytes of the struct.
void PrintTo(const StartOver& startOver, std::ostream* out) {
  *out << startOver.name;
}

// The logo's restart steps after a log-out or a language change, run over a lobby with
// every kind of screen open.
class StartOverClearTest : public test::LaunchTest,
                           public ::testing::WithParamInterface<StartOver> {
 protected:
  // Sorting makes the result independent of the order in which screens were opened. Duplicates are
  // kept, so a screen registered twice fails the comparison.
  static std::vector<std::string> Registered() {
    std::vector<std::string> names;
    for (const OpenScreen& screen : OpenScreens()) names.push_back(screen.typeName);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_P(StartOverClearTest, ClosesEveryScreenButTheTitle) {
  Launch();
  PlayToLobby();
  GameManager* screens = GameManager::Instance();
  screens->Pop<UITutorial>();  // its close opens the notice board
  screens->Push<UIBag>(Constants::kPREFAB_UI_BAG);
  screens->Push<UIShop>(Constants::kPREFAB_UI_SHOP);
  screens->Push<UIStore>(Constants::kPREFAB_UI_STORE);
  screens->Push<UIMail>(Constants::kPREFAB_UI_MAIL);
  screens->Push<UISchedule>(Constants::kPREFAB_UI_SCHEDULE);
  m_Harness->Step(10, kFRAME);
  // Makes sure there is something to close; with hardly any screens open, the final comparison
  // could pass without the step closing one.
  ASSERT_GE(Registered().size(), 9u) << ::testing::PrintToString(Registered());

  // The step runs on this instance, which is why UILogo is in both expected lists.
  screens->Push<UILogo>(Constants::kPREFAB_UI_LOGO);
  (screens->GetObject<UILogo>()->*GetParam().step)();
  m_Harness->Step(2, kFRAME);
  EXPECT_EQ(Registered(), GetParam().remaining);
  // Holds for both cases: after a log-out these layers are not registered, and after a language
  // change they are registered but hidden, so the search for active screens finds neither.
  for (const char* story : {"UIBackground", "UIScript", "UIStoryOption"})
    EXPECT_EQ(FindActiveScreen(story), nullptr) << story << " is shown";
}

// A language change in the middle of an episode disposes the player: the next episode
// starts from its first row on the new player's layers, one of each, all shown.
TEST_F(StartOverClearTest, AfterALanguageChangeMidStoryTheNextStoryPlaysOnFreshLayers) {
  // This test shares the fixture but is a TEST_F and has no parameter, so GetParam must not be
  // called in it.
  constexpr int32_t kRADIO_STORY = 2;
  Launch();
  PlayToLobby();
  GameManager* screens = GameManager::Instance();
  screens->Pop<UITutorial>();
  StoryManager::Instance()->PlayStory(kRADIO_STORY, true, false);
  StepUntil([] { return FindActiveScreen("UIScript") != nullptr; });
  // Kept for comparing addresses only. The language change disposes this player, so the pointer
  // must not be dereferenced afterwards.
  const StoryManager* before = StoryManager::Instance();

  screens->Push<UILogo>(Constants::kPREFAB_UI_LOGO);
  screens->GetObject<UILogo>()->ChangeLanguage();
  m_Harness->Step(2, kFRAME);
  // The instance is fetched again because the old pointer no longer stands for the current player.
  StoryManager* story = StoryManager::Instance();
  EXPECT_NE(story, before) << "the player is made anew";
  EXPECT_FALSE(story->IsPlay());

  story->PlayStory(kRADIO_STORY, true, false);
  StepUntil([] { return FindActiveScreen("UIScript") != nullptr; });
  // The script was already showing when the language changed, so index 1 proves that the earlier
  // progress was not carried over.
  EXPECT_EQ(story->GetCurrentIndex(), 1);
  // Both lists are taken with no frame stepped in between, so they describe the same set of
  // screens.
  const std::vector<OpenScreen> open = OpenScreens();
  const std::vector<std::string> registered = Registered();
  for (const UIBaseVNLayer* layer : story->Layers().All()) {
    // The match by address shows that this very layer is registered, and the count by name shows
    // that no old layer of the same type is left beside it.
    auto entry = std::find_if(open.begin(), open.end(),
                              [layer](const OpenScreen& screen) { return screen.layer == layer; });
    ASSERT_NE(entry, open.end()) << "a layer of the player is not registered";
    EXPECT_EQ(std::count(registered.begin(), registered.end(), entry->typeName), 1)
        << entry->typeName;
  }
  for (const char* shown : {"UIBackground", "UICharacter", "UIScript", "UIStoryOption"})
    EXPECT_NE(FindActiveScreen(shown), nullptr) << shown << " is not shown";
}

// No name generator is given, so the cases are numbered 0 and 1 in the test names; the label
// printed by PrintTo tells which step failed.
INSTANTIATE_TEST_SUITE_P(Steps, StartOverClearTest,
                         ::testing::Values(StartOver{"log-out", &UILogo::LogOut, kTITLE_ONLY},
                                           StartOver{"language change", &UILogo::ChangeLanguage,
                                                     kTITLE_AND_STORY_PLAYER}));

}  // namespace
