#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/media/RecordingAudioBackend.h"
#include "engine/resources/AssetSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "net/NetworkManager.h"
#include "server/EmbeddedBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace test {

// Takes the title screen's place once the start-up has run: hears the sign-in results.
class TitleStandIn : public Quillmark::SLayer {
  QM_COMPONENT(TitleStandIn)

 public:
  void Notify(const Quillmark::EnumMessage& message) override;
  void DisposeObject() override { SLayer::DisposeObject(); }

  std::vector<NetworkManager::kLOGIN_RESULT> heard;
};

// The game as it starts on a device: the real local backend on a free loopback port with
// its database in a temporary folder and the shipped server data, the backend client and
// the sign-in clients sharing its provider secrets, stored settings (English, volumes 0.3
// and 0.6) and the start-up scene built on the headless harness.
class GameTest : public ::testing::Test {
 protected:
  static constexpr float kFRAME = 0.02f;
  static constexpr float kSTORED_BGM_VOLUME = 0.3f;
  static constexpr float kSTORED_SFX_VOLUME = 0.6f;

  GameTest();
  ~GameTest() override;

  // Builds the start-up scene and steps until the dependency check has answered and the
  // logo step has run.
  void StartUp();
  // Opens the title stand-in, as the logo's close will open the title.
  TitleStandIn* OpenTitle();
  // Steps frames until the condition holds; fails the test when it does not in time.
  void StepUntil(const std::function<bool()>& condition, int maxFrames = 3000);
  // The account's document as the backend stores it.
  engine::Json StoredDocument(const std::string& userId);

  test::TempFolder backendFolder;
  test::TempFolder templateFolder;
  server::EmbeddedBackend backend;
  Harness harness;

 private:
  void StartBackend();
  void StoreSettings();
  void WriteTitleTemplate();

  std::shared_ptr<engine::RecordingAudioBackend> m_Audio;
  std::shared_ptr<engine::AssetSource> m_Templates;
};

}  // namespace test
