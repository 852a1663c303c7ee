#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/render/Display.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/Random.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/common/UITopBar.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/ScheduleStories.h"
#include "tests/screens/common/WidgetBounds.h"
#include "tests/support/Harness.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UICamera.h"
#include "ui/UIWidget.h"
#include "ui/UiDrawing.h"

namespace test {

// The schedule screens over the shipped tables and texts, with the stories they start
// recorded instead of played.
class DayPlayFixture : public ::testing::Test {
 protected:
  explicit DayPlayFixture(const char* language = "English") {
    using namespace Quillmark;
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
    ui::RegisterUiComponents();
    engine::RegisterMediaComponents();
    RegisterFrameworkWidgets();
    RegisterScreenComponents();
    engine::GameObject* root = harness.scene().CreateObject("UIRoot");
    root->SetTag("UIRoot");
    root->AddComponent<ui::UICamera>();
    GameManager::Instance()->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
    PoolManager::Instance()->Initialization(kTAG::UIRoot);
    PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, language);
    std::ifstream texts(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/STRING_SERVER.json");
    TextManager::Instance()->LoadBundleTextFile(
        std::string(std::istreambuf_iterator<char>(texts), std::istreambuf_iterator<char>()));
    TableManager::Instance()->Initialization();
    engine::Random::Shared().Seed(7);
    ScheduleStories::SetPlayer([this](int32_t story, bool) { stories.push_back(story); });
    ScheduleStories::SetLobby([this] { ++lobbyReturns; });
    manager.Clear();
  }
  ~DayPlayFixture() override {
    ScheduleStories::SetPlayer({});
    ScheduleStories::SetLobby({});
    engine::BundleRegistry::Shared().UnloadAll();
  }

  // A survivor on day 12 with stat 200 at `stat200`, `coins` coins, life stats at 50 and
  // a plan of `schedule` three times, at its first slot.
  // `active` adds members to SCHEDULE_ACTIVE, `extra` to the document.
  void SignIn(int32_t schedule, int32_t stat200, int32_t coins, const std::string& active = "",
              const std::string& extra = "") {
    const std::string row = std::to_string(schedule);
    // The tutorials of the schedule screens are seen, so the screens go straight on.
    std::string document = R"({"DATE": 12, "TUTORIAL": {"1": {"TYPE": 2}, "2": {"TYPE": 3},
        "3": {"TYPE": 4}}, "STATE": {"200": {"INDEX": 200, "QTY": )" +
                           std::to_string(stat200) + R"(, "TYPE": 1})";
    for (const char* index : {"209", "210", "211", "212"}) {
      document +=
          std::string(R"(, ")") + index + R"(": {"INDEX": )" + index + R"(, "QTY": 50, "TYPE": 2})";
    }
    document += R"(}, "ITEM": {"101": {"ITEM_CODE": 101, "QTY": )" + std::to_string(coins) +
                R"(}}, "SCHEDULE_LIST": {"0": {"INDEX": )" + row +
                R"(, "ORDER": 0}, "1": {"INDEX": )" + row + R"(, "ORDER": 1}, "2": {"INDEX": )" +
                row + R"(, "ORDER": 2}},
                "SCHEDULE_ACTIVE": {"ORDER": 0)" +
                active + "}" + extra + "}";
    DataManager::Instance()->SetUserData(document, kLOGIN_TYPE::Guest);
  }

  template <typename T>
  T* Screen() {
    return Quillmark::GameManager::Instance()->GetObject<T>();
  }
  template <typename T>
  std::string Text(const std::string& path) {
    T* screen = Screen<T>();
    engine::Transform* found = screen ? screen->transform().Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<ui::UILabel>()->Text() : "(missing)";
  }
  template <typename T>
  bool Shown(const std::string& path) {
    T* screen = Screen<T>();
    engine::Transform* found = screen ? screen->transform().Find(path) : nullptr;
    return found && found->gameObject().ActiveInHierarchy();
  }

  // The lobby's top bar, which stays over the schedule, stat and bag screens.
  void OpenTopBar() {
    Quillmark::GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  }
  static constexpr float kTOP_BAR_BOTTOM = 640 - 96;

  // The bounds of the shown widgets under `path`, in screen pixels from the centre.
  template <typename T>
  engine::Rect Bounds(const std::string& path) {
    T* screen = Screen<T>();
    return Bounds(screen ? screen->transform().Find(path) : nullptr);
  }
  static engine::Rect Bounds(const engine::Transform* found) { return WidgetBounds(found); }

  // The parts at `paths` of screen T stand one under the other, the first below the top bar.
  template <typename T>
  void ExpectStackedBelowTopBar(const std::vector<std::string>& paths) {
    float above = kTOP_BAR_BOTTOM;
    for (const std::string& path : paths) {
      const engine::Rect part = Bounds<T>(path);
      EXPECT_LE(part.yMax, above) << path;
      above = part.yMin;
    }
  }
  // Labels side by side that must not cover each other.
  static void ExpectApart(const engine::Transform& root, const std::vector<std::string>& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
      for (size_t j = i + 1; j < paths.size(); ++j) {
        const engine::Rect a = Bounds(root.Find(paths[i])), b = Bounds(root.Find(paths[j]));
        const bool overlap =
            a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
        EXPECT_FALSE(overlap) << paths[i] << " covers " << paths[j];
      }
    }
  }

  // Draws the scene into the build folder's captures.
  void Capture(const std::string& name) {
    std::filesystem::create_directories(QM_BUILD_CAPTURES);
    engine::Display display({.title = "capture", .headless = true});
    engine::DrawList list;
    ui::SubmitWidgets(harness.scene(), list);
    list.Sort();
    display.GetRenderer().Draw(list);
    EXPECT_TRUE(display.GetRenderer().Capture().SavePng(std::string(QM_BUILD_CAPTURES) + "/" +
                                                        name + ".png"));
  }

  Harness harness;
  ScheduleManager& manager = *ScheduleManager::Instance();
  std::vector<int32_t> stories;
  int lobbyReturns = 0;
};

}  // namespace test
