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
#include "tests/e2e/LaunchFixture.h"

namespace {

using namespace Quillmark;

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

void PrintTo(const StartOver& startOver, std::ostream* out) {
  *out << startOver.name;
}

// The logo's restart steps after a log-out or a language change, run over a lobby with
// every kind of screen open.
class StartOverClearTest : public test::LaunchTest,
                           public ::testing::WithParamInterface<StartOver> {
 protected:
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
  ASSERT_GE(Registered().size(), 9u) << ::testing::PrintToString(Registered());

  screens->Push<UILogo>(Constants::kPREFAB_UI_LOGO);
  (screens->GetObject<UILogo>()->*GetParam().step)();
  m_Harness->Step(2, kFRAME);
  EXPECT_EQ(Registered(), GetParam().remaining);
  for (const char* story : {"UIBackground", "UIScript", "UIStoryOption"})
    EXPECT_EQ(FindActiveScreen(story), nullptr) << story << " is shown";
}

INSTANTIATE_TEST_SUITE_P(Steps, StartOverClearTest,
                         ::testing::Values(StartOver{"log-out", &UILogo::LogOut, kTITLE_ONLY},
                                           StartOver{"language change", &UILogo::ChangeLanguage,
                                                     kTITLE_AND_STORY_PLAYER}));

}  // namespace
