#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "screens/loading/UILoading.h"
#include "screens/logo/UILogo.h"
#include "screens/title/UITitle.h"
#include "screens/tutorial/UITutorial.h"
#include "screens/validclient/UIValidClient.h"
#include "server/Backend.h"
#include "tests/e2e/LaunchFixture.h"
#include "ui/UILabel.h"

namespace {

using namespace Quillmark;

constexpr int kFRAMES_PER_SECOND = 50;  // of kFRAME

// The start screens drawn into the build folder's captures on their way to the lobby.
class StartScreensCaptureTest : public test::LaunchTest {
 protected:
  template <typename T>
  static T* Screen() {
    return GameManager::Instance()->GetObject<T>();
  }
  static std::string TutorialLine() {
    UITutorial* tutorial = Screen<UITutorial>();
    engine::Transform* line = tutorial ? tutorial->transform().Find("Script/Text") : nullptr;
    return line ? line->gameObject().GetComponent<ui::UILabel>()->Text() : "";
  }
};

TEST_F(StartScreensCaptureTest, LogoVersionGateMidDownloadTutorialStepLobbyAndTitle) {
  // One bundle is held back by the content server, so the gate stands mid-download.
  server::ContentFault held;
  held.mode = server::ContentFaultMode::Delay;
  held.path = "AOS/1/tutorial";
  held.delay = std::chrono::minutes(5);
  m_Backend.Service().Faults().Add(held);
  Launch();
  StepUntil([] { return Screen<UILogo>() != nullptr; });
  m_Harness->Step(kFRAMES_PER_SECOND * 3 / 2, kFRAME);  // the logo has faded in
  Capture("start_logo");

  StepUntil([] {
    UIValidClient* gate = Screen<UIValidClient>();
    return gate && gate->IsDownloadProgress() && gate->ProgressFraction() >= 0.5f;
  });
  const std::string text = Screen<UIValidClient>()->ProgressText();
  EXPECT_EQ(text.rfind("Downloading... ", 0), 0u) << text;
  EXPECT_NE(text.find("MB/"), std::string::npos) << text;
  Capture("start_gate_download");
  m_Backend.Service().Faults().Clear();

  PlayToLobby();
  StepUntil([] { return Screen<UITutorial>() != nullptr; });
  m_Harness->Step(5, kFRAME);
  EXPECT_EQ(TutorialLine(), "This is our shelter. We have to last 180 days from today.");
  Capture("start_tutorial_step");
  GameManager::Instance()->Pop<UITutorial>();
  GameManager::Instance()->Pop(GameManager::Instance()->GetTopLayer());  // the notice board
  m_Harness->Step(5, kFRAME);
  Capture("start_lobby");

  // A later launch: the title with its logo, once the loading picture is out of the way.
  Launch();
  StepUntil([] { return Screen<UITitle>() != nullptr; });
  GameManager::Instance()->Pop<UILoading>();
  m_Harness->Step(2, kFRAME);
  Capture("start_title");
}

TEST_F(StartScreensCaptureTest, TheTutorialSpeaksKorean) {
  engine::KeyValueStore::Shared().SetString(LocalizationSettings::kPREFERENCE_KEY, "Korean");
  Launch();
  PlayToLobby();
  StepUntil([] { return Screen<UITutorial>() != nullptr; });
  m_Harness->Step(5, kFRAME);
  EXPECT_EQ(TutorialLine(), "여기가 우리 쉘터야. 오늘부터 180일을 버텨야 해.");
  Capture("start_tutorial_step_ko");
}

}  // namespace
