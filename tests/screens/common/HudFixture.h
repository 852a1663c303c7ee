#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/RecordingAudioBackend.h"
#include "framework/screens/GameManager.h"
#include "tests/support/Harness.h"

namespace test {

// The bars and overlays over the shipped templates, tables and texts (English), with a
// user document set locally and the sounds recorded; the stand-ins complete when stepped.
class HudTest : public ::testing::Test {
 protected:
  static constexpr float kFRAME = 0.1f;

  HudTest();
  ~HudTest() override;

  // Reads the texts again in that language, as a language change does.
  static void UseLanguage(const std::string& language);
  // Replaces the user document (JSON text of its sections).
  void SetUser(const std::string& document);
  // Merges a change reply into the document, as a server answer does.
  void Merge(const std::string& reply);

  template <typename T>
  T* Screen() const {
    return Quillmark::GameManager::Instance()->GetObject<T>();
  }
  // An object below the screen's root; fails the test when it is missing.
  template <typename T>
  engine::GameObject* Part(const std::string& path) const {
    T* screen = Screen<T>();
    engine::Transform* found = screen ? screen->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found ? &found->gameObject() : nullptr;
  }
  template <typename T>
  std::string Text(const std::string& path) const {
    return LabelText(Part<T>(path));
  }
  static std::string LabelText(engine::GameObject* object);
  // Names of the sounds started since the last call, in order.
  std::vector<std::string> NewSounds();
  // Draws the scene into the build folder's captures.
  void Capture(const std::string& name);

  Harness harness{Workers::Stepped};
  std::shared_ptr<engine::RecordingAudioBackend> audio;

 private:
  size_t m_SoundsSeen = 0;
};

}  // namespace test
