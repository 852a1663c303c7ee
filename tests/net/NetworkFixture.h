#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/RecordingAudioBackend.h"
#include "engine/resources/AssetSource.h"
#include "engine/util/Enum.h"
#include "framework/core/SLayer.h"
#include "framework/popup/UIPopUp.h"
#include "framework/widgets/UIBaseNetworkProgress.h"
#include "net/NetworkManager.h"
#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"
#include "server/FaultInjector.h"
#include "tests/support/Harness.h"

namespace test {

// Stands in for the title screen: records the sign-in messages it is notified.
class RecordingTitle : public Quillmark::SLayer {
  QM_COMPONENT(RecordingTitle)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateLogOut, 0), (BundleCheckComplete, 1),
                       (SignInSuccess, 2), (SignInFailure, 3))

  void Notify(const Quillmark::EnumMessage& message) override;
  void DisposeObject() override { SLayer::DisposeObject(); }

  std::vector<kNOTIFY> received;
};

// A scene as the title leaves it before sign-in (UI root, registry, pools, popups, the busy
// overlay and a title), the real backend on a free loopback port in test mode, the default
// backend client and the provider clients pointed at it, and the dependency check passed.
class NetworkTest : public ::testing::Test {
 protected:
  static constexpr float kFRAME = 0.02f;

  NetworkTest();
  ~NetworkTest() override;

  // Steps frames until the condition holds; fails the test when it does not in time.
  void StepUntil(const std::function<bool()>& condition, int maxFrames = 3000);
  // Steps until the queue is empty and nothing runs.
  void StepUntilIdle();
  void AddFault(server::CallFault fault);

  void SignInGuest();
  // The callables the backend client sent, in order, with their payloads.
  std::vector<platform::CallRecord> Calls(const std::string& name) const;
  Quillmark::UIPopUp* ShownPopup();
  void ConfirmPopup();
  bool IsBusyShown() const;

  NetworkManager* network = nullptr;
  RecordingTitle* title = nullptr;
  Quillmark::UIBaseNetworkProgress* overlay = nullptr;
  // The backend's clock runs this far ahead of the system's; its sessions end after two
  // minutes unused, so a test can let one expire while device times and provider credentials
  // stay within what the backend accepts.
  std::atomic<std::int64_t> backendClockShiftMs{0};
  server::EmbeddedBackend backend;
  Harness harness;

 private:
  std::shared_ptr<engine::RecordingAudioBackend> m_Audio;
  std::shared_ptr<engine::AssetSource> m_Templates;
};

// A packet of one item section with the coin count.
engine::Json CoinPacket(int qty);

}  // namespace test
