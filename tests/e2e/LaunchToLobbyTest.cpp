/*
 * Launches the game twice on one data folder. The first run has to download, sign in as a guest
 * and set up the account; the second has to reach the lobby without any download text.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/store/DataManager.h"
#include "engine/bundle/BundleRegistry.h"
#include "tests/e2e/LaunchFixture.h"

namespace {

using LaunchToLobbyTest = test::LaunchTest;

TEST_F(LaunchToLobbyTest,
       AFreshStartDownloadsSignsInSetsUpTheAccountAndASecondLaunchReusesTheCache) {
  Launch();
  PlayToLobby();
  ASSERT_FALSE(progress.empty());
  // rfind from position 0 is a prefix test. It stops at the slash because the total depends on the
  // bundles built.
  EXPECT_EQ(progress.front().rfind("Downloading... 0% (0.00MB/", 0), 0u) << progress.front();
  EXPECT_EQ(progress.back().rfind("Loading... ", 0), 0u) << progress.back();
  DataManager* data = DataManager::Instance();
  EXPECT_EQ(data->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest);
  EXPECT_TRUE(data->ConfigData().IS_CLEAR_PROLOGUE);
  EXPECT_TRUE(data->ConfigData().IS_CHECK_PERMISSION);
  EXPECT_FALSE(data->UserData().ITEM.empty()) << "the new account was set up";
  EXPECT_TRUE(engine::BundleRegistry::Shared().Contains("scripts"));

  // Dropping the first run's texts leaves the loop below with those of the second launch.
  progress.clear();
  Launch();
  PlayToLobby();
  for (const std::string& text : progress)
    EXPECT_EQ(text.find("Downloading"), std::string::npos)
        << "the second launch downloads " << text;
}

}  // namespace
