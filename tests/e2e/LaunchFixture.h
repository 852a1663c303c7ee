#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "server/EmbeddedBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace test {

// The game against the real backend and content server (bundles built from the shipped
// sources, the shipped server data with a patch of the test's own), launched on one data
// folder, in English. No Google secret: the first automatic Google sign-in is refused and
// the player picks the guest button of the login popup.
class LaunchTest : public ::testing::Test {
 protected:
  static constexpr float kFRAME = 0.02f;

  // serverDataPatch is merged into the shipped server data (JSON merge patch).
  explicit LaunchTest(const engine::Json& serverDataPatch = engine::Json::object());
  ~LaunchTest() override;

  // A fresh process: a new scene, nothing loaded.
  void Launch();
  static constexpr const char* kSURVIVOR_NAME = "Survivor7";

  // Steps until the lobby opens, skipping the prologue, confirming the permission
  // notice, signing in as a guest and naming a new survivor kSURVIVOR_NAME as a player would;
  // every progress text of the version gate is kept.
  void PlayToLobby();
  // Enters the name in the open name popup, confirms it and steps until the popup closes.
  void NameSurvivor(const std::string& name);
  // Steps frames until the condition holds; fails the test when it does not in time.
  void StepUntil(const std::function<bool()>& condition, int maxFrames = 6000);
  size_t CallCount(const std::string& name) const;
  // Draws the scene into the build folder's captures.
  void Capture(const std::string& name);

  test::TempFolder m_Data;
  test::TempFolder m_Content;
  server::EmbeddedBackend m_Backend;
  std::unique_ptr<test::Harness> m_Harness;
  std::vector<std::string> progress;

 private:
  std::string WriteServerData(const engine::Json& patch);
};

}  // namespace test
