/*
 * Opens the schedule plan screen over real tables and texts and drives it by calling its touch
 * methods by name. The fixture's constructor prepares the store, component types, UI root,
 * managers, language and tables before it pushes the screen. The test then picks work, switches
 * tabs, saves a picture of the full plan and undoes the last pick with the back key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/render/Display.h"
#include "engine/store/KeyValueStore.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"
#include "screens/schedule/RegisterScheduleScreens.h"
#include "screens/schedule/UISchedule.h"
#include "tests/support/Harness.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UICamera.h"
#include "ui/UiDrawing.h"

namespace {

// The plan screen over the shipped tables and texts, for a survivor on day 12.
class UIScheduleTest : public ::testing::Test {
 protected:
  UIScheduleTest() {
    using namespace Quillmark;
    // The shared store is replaced before anything is saved, so the language preference set below
    // stays in memory.
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
    ui::RegisterUiComponents();
    RegisterFrameworkWidgets();
    RegisterScheduleScreens();
    // The root carries the tag that both managers are given below, so it has to exist before they
    // are initialized.
    engine::GameObject* root = harness.scene().CreateObject("UIRoot");
    root->SetTag("UIRoot");
    root->AddComponent<ui::UICamera>();
    GameManager::Instance()->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
    PoolManager::Instance()->Initialization(kTAG::UIRoot);
    // The language is chosen before the texts are loaded, and the tables and user data are in
    // place before the screen that shows them is pushed.
    PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, "English");
    std::ifstream texts(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/STRING_SERVER.json");
    TextManager::Instance()->LoadBundleTextFile(
        std::string(std::istreambuf_iterator<char>(texts), std::istreambuf_iterator<char>()));
    TableManager::Instance()->Initialization();
    DataManager::Instance()->SetUserData(R"({"DATE": 12})", kLOGIN_TYPE::Guest);
    GameManager::Instance()->Push<UISchedule>(Constants::kPREFAB_UI_SCHEDULE);
    screen = GameManager::Instance()->GetObject<UISchedule>();
    harness.Step(2);
  }

  // An empty path means the screen object itself. A missing screen or child gives null, which the
  // helpers below turn into a failure or a readable value.
  engine::GameObject* Find(const std::string& path) {
    if (path.empty()) return screen ? &screen->CacheGameObject() : nullptr;
    engine::Transform* found = screen ? screen->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
  // Calls the method by name on the object instead of sending a touch, so neither position nor
  // visibility matters. A failed ASSERT leaves only this helper; the test itself goes on.
  void Tap(const std::string& path, const std::string& method) {
    engine::GameObject* target = Find(path);
    ASSERT_NE(target, nullptr) << path;
    engine::InvokeOn(*target, method);
    harness.Step(1);
  }
  std::string Text(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object ? object->GetComponent<ui::UILabel>()->Text() : "(missing " + path + ")";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
  }
  test::Harness harness;
  UISchedule* screen = nullptr;
};

TEST_F(UIScheduleTest, ThreePicksFillTheNineSlotsAndShowPlayWhileBackUndoesThem) {
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text("Header/Date"), "12");
  EXPECT_EQ(Text("Desc/Empty"), "Pick production work to earn coins.");
  EXPECT_EQ(Text("Plan/Grid/5/Label"), "5");

  Tap("List/Grid/UIScheduleActiveSlot", "OnTouchSlot");
  EXPECT_EQ(screen->ScheduleIndices(), std::vector<int32_t>{1001});
  // One pick takes three slots: the first fills 1 to 3, and slot 4 still shows its own number.
  EXPECT_EQ(Text("Plan/Grid/1/Label"), "Field Hand");
  EXPECT_EQ(Text("Plan/Grid/3/Label"), "Field Hand");
  EXPECT_EQ(Text("Plan/Grid/4/Label"), "4");
  EXPECT_EQ(Text("Desc/Text"), "Help out in the field beside the shelter.");

  // Switching tabs keeps the picks and shows the tab's empty text.
  Tap("", "OnTouchSurvival");  // the tab button calls the screen
  EXPECT_EQ(screen->Tab(), UISchedule::kTAB::Survival);
  EXPECT_FALSE(Shown("Desc/Text"));
  EXPECT_EQ(Text("Desc/Empty"), "Train your stats with survival lessons.");
  // These two picks fill slots 4 to 9. With three picks the plan is complete and Play appears.
  Tap("List/Grid/UIScheduleActiveSlot", "OnTouchSlot");
  Tap("List/Grid/UIScheduleActiveSlot", "OnTouchSlot");
  EXPECT_TRUE(Shown("Play"));
  Tap("List/Grid/UIScheduleActiveSlot", "OnTouchSlot");  // a fourth does nothing
  EXPECT_EQ(screen->ScheduleIndices().size(), 3u);
  EXPECT_EQ(Text("Plan/Grid/9/Label"), "Camp Craft");

  std::filesystem::create_directories(QM_BUILD_CAPTURES);
  // A headless display draws the widgets without a window, so the picture can be saved on a
  // machine with no screen.
  engine::Display display({.title = "capture", .headless = true});
  engine::DrawList list;
  ui::SubmitWidgets(harness.scene(), list);
  list.Sort();
  display.GetRenderer().Draw(list);
  EXPECT_TRUE(
      display.GetRenderer().Capture().SavePng(std::string(QM_BUILD_CAPTURES) + "/plan.png"));

  // With picks in the plan, back removes the last one instead of closing the screen: slots 7 to 9
  // are free again and Play is hidden.
  screen->OnEscapeEvent();
  EXPECT_FALSE(Shown("Play"));
  EXPECT_EQ(Text("Plan/Grid/9/Label"), "9");
  EXPECT_EQ(screen->ScheduleIndices().size(), 2u);
}

}  // namespace
