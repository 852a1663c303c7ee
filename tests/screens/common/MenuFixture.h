#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/media/RecordingAudioBackend.h"
#include "framework/screens/GameManager.h"
#include "net/NetworkManager.h"
#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"
#include "tests/support/Harness.h"

namespace test {

// The menu screens over the shipped tables, texts and templates, signed in as a new guest
// on the real local backend: UI root with its camera, registry, pools, toasts, popups and
// the busy overlay, in the language given. The stand-in clients complete when stepped.
class MenuTest : public ::testing::Test {
 protected:
  static constexpr float kFRAME = 0.02f;

  explicit MenuTest(const char* language = "English");
  ~MenuTest() override;

  // Steps frames until the condition holds; fails the test when it does not in time.
  void StepUntil(const std::function<bool()>& condition, int maxFrames = 3000);
  // Steps until the request queue is empty and nothing runs.
  void StepUntilIdle();
  // Sets owned amounts through a change the backend stores (item code -> amount).
  void Own(const std::map<int32_t, int32_t>& amounts);
  // Sends a change packet of the given JSON text and waits for its reply.
  void Change(const std::string& packet);

  // The change packets the backend was sent since the last call, in order.
  std::vector<engine::Json> SentPackets();
  // The stored document's section as the backend keeps it.
  engine::Json Stored(const std::string& section);

  template <typename T>
  T* Screen() const {
    return Quillmark::GameManager::Instance()->GetObject<T>();
  }
  // An object below the screen's root, by path; fails the test when it is missing.
  template <typename T>
  engine::GameObject& Part(const std::string& path) {
    T* screen = Screen<T>();
    engine::Transform* found = screen ? screen->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : Missing();
  }
  template <typename T>
  std::string Text(const std::string& path) {
    return LabelText(Part<T>(path));
  }
  template <typename T>
  bool Shown(const std::string& path) {
    return Part<T>(path).ActiveInHierarchy();
  }
  std::string LabelText(engine::GameObject& object);
  // A tap through the camera on the object's collider; fails when it would not reach it.
  void TapOn(engine::GameObject& object);
  template <typename T>
  void TapOn(const std::string& path) {
    TapOn(Part<T>(path));
  }

  // Opens the top and the bottom bar, as the lobby does.
  void OpenBars();
  // Fails for each part of the screen that reaches under the top or the bottom bar.
  void ExpectBetweenTheBars(const engine::Component& screen, const std::vector<std::string>& paths);

  // Texts of the toasts now shown, oldest first.
  std::vector<std::string> Toasts();
  // Lets every shown toast run out.
  void ClearToasts();
  // Draws the scene into the build folder's captures.
  void Capture(const std::string& name);
  // Loads the picture bundles the screens show (Lobby, Costume) from their sources, as the
  // version gate would after a download.
  void LoadPictureBundles();

  server::EmbeddedBackend backend;
  Harness harness;
  NetworkManager* network = nullptr;

 private:
  engine::GameObject& Missing();
  void SignIn();
  void StartAdverts();

  std::shared_ptr<engine::RecordingAudioBackend> m_Audio;
  size_t m_SentSeen = 0;
};

}  // namespace test
