/*
 * Runs single script lines against a real popup that has the busy overlay on top of it, and checks
 * that a tap waits for the overlay to go. The fixture builds the scene, shows the popup, then the
 * overlay. Run parses one line and executes it with a context whose frame callback counts frames
 * and can end the overlay's wait. The count shows how long the tap waited, and the popup's active
 * state shows whether it landed.
 */
#include "app/script/ScriptInput.h"

#include <gtest/gtest.h>

#include "app/script/ScriptParser.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/templates/Templates.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"
#include "framework/widgets/UIBaseNetworkProgress.h"
#include "tests/support/Harness.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UICamera.h"

namespace {

using namespace Quillmark;

// A quarter of a second per frame keeps the sums simple: 8 frames are 2 seconds and 120 frames are
// 30.
constexpr float kFRAME_SECONDS = 0.25f;

// A popup with one button on the real templates, the busy overlay over it, and a context
// whose frames count and end the overlay's wait at a chosen frame.
class ScriptInputTest : public ::testing::Test {
 protected:
  ScriptInputTest() {
    // The in-memory store is installed before any manager is set up, so the test starts without
    // stored values.
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
    ui::RegisterUiComponents();
    RegisterFrameworkWidgets();
    engine::Scene& scene = harness.scene();
    engine::GameObject* root = scene.CreateObject("UIRoot");
    root->SetTag("UIRoot");
    scene.CreateObject("Camera")->AddComponent<ui::UICamera>();
    GameManager::Instance()->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
    PoolManager::Instance()->Initialization(kTAG::UIRoot);
    PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, "English");
    TextManager::Instance()->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
    PoolManager::Instance()->Create<UIPopUp>("Prefabs/UI/Common/UIPopup", 1);
    PopupManager::Instance()->SetBtnText(1501, 1500);
    popup = PopupManager::Instance()->ShowLocalPopup(1806, false, nullptr);
    // The shipped overlay with the framework's class in place of the game's.
    engine::Json busy =
        *engine::Resources::Shared().LoadTemplate("Prefabs/UI/Common/UINetworkProgress");
    // The edit is made on a copy of the loaded template. Without the new type the lookup below
    // would not find a UIBaseNetworkProgress to drive.
    busy["components"][1]["type"] = "UIBaseNetworkProgress";
    overlay =
        engine::Templates::InstantiateJson(busy, nullptr)->GetComponent<UIBaseNetworkProgress>();
    overlay->UpdateState(UIBaseNetworkProgress::kSOURCE::Backend, true);
    harness.Step(8, kFRAME_SECONDS);  // past the overlay's delay: it is shown
  }

  // Runs the script's one line; the overlay's wait ends after `busyFrames` frames (never: -1).
  StepFailure Run(const std::string& line, int busyFrames) {
    ScriptContext context{harness.scene(),
                          kFRAME_SECONDS,
                          [&] {
                            // The count rises before the comparison, so with 12 the overlay is
                            // released on the twelfth call, just before that frame is stepped. The
                            // count starts at 0 and only grows, so -1 never matches.
                            if (++frames == busyFrames)
                              overlay->UpdateState(UIBaseNetworkProgress::kSOURCE::Backend, false);
                            harness.Step(1, kFRAME_SECONDS);
                            return true;
                          },
                          [] { return engine::Picture(); },
                          {}};
    const ParsedScript parse = ParseScript(line + "\n");
    EXPECT_TRUE(parse.errors.empty());
    // Only the first step is run, so a line must parse to one step; at(0) throws if there is none.
    return RunInputStep(context, parse.steps.at(0));
  }

  test::Harness harness{test::Workers::Stepped};
  UIPopUp* popup = nullptr;
  UIBaseNetworkProgress* overlay = nullptr;
  int frames = 0;
};

TEST_F(ScriptInputTest, TapsWaitForTheBusyOverlayToGoAndAreRefusedWhenItStays) {
  for (const char* line : {"tap UIPopUp.OnTouchButton", "tap-popup 1"}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(popup->CacheGameObject().ActiveSelf());
    frames = 0;
    EXPECT_EQ(Run(line, 12), "");
    // 12 frames are 3 seconds of waiting; the upper bound of 20 leaves less than 2 seconds for the
    // tap to follow.
    EXPECT_GE(frames, 12) << "the tap waited out the overlay";
    EXPECT_LT(frames, 20) << "and went as soon as the overlay went";
    EXPECT_FALSE(popup->CacheGameObject().ActiveSelf()) << "the tap reached the popup";
    // The tap closed the popup, so both it and the overlay are put back for the next command.
    // After the last round this also sets up the case where the overlay stays.
    popup = PopupManager::Instance()->ShowLocalPopup(1806, false, nullptr);
    overlay->UpdateState(UIBaseNetworkProgress::kSOURCE::Backend, true);
    harness.Step(8, kFRAME_SECONDS);
  }
  frames = 0;
  EXPECT_EQ(Run("tap UIPopUp.OnTouchButton", -1),
            "cannot tap button 1 of UIPopUp calling OnTouchButton: it is behind the busy overlay");
  EXPECT_EQ(frames, 120) << "a bounded wait of 30 seconds";
  EXPECT_TRUE(popup->CacheGameObject().ActiveSelf());
}

}  // namespace
