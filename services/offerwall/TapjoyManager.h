#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "framework/core/WorkerInbox.h"
#include "platform/offerwall/OfferwallClient.h"

namespace Quillmark {

struct PrivacyConsent;

// The offer wall: connected at start with its one placement. When the wall is dismissed the
// whole balance is spent at the service and the amount the spend confirms is paid out.
class TapjoyManager : public SingletonGameObject<TapjoyManager> {
 public:
  // True when a wait on the offer wall starts (the player waits for it), false when it ends.
  static inline engine::Event<bool> OnConnect;

  // Connects the client unless it is connected, attaches the handlers, creates the placement.
  void initialization();
  // Shows the wall; after it is dismissed the callback receives the amount spent, when above 0.
  void ShowOfferwall(std::function<void(int amount)> rewardCallback);
  const std::optional<platform::OfferwallPlacement>& Placement() const { return m_Placement; }

  void Awake() override;
  void DisposeObject() override;
  void Update() override;

 private:
  // The consent as applied after sign-in, and again whenever it changes.
  static void ApplyConsent(const PrivacyConsent& consent);
  void OnClientEvent(const platform::OfferwallEvent& event);
  void OnBalance(int balance);
  void OnSpent(int amount);

  std::optional<platform::OfferwallPlacement> m_Placement;
  std::function<void(int)> m_RewardCallback;
  bool m_IsShowRequest = false;
  engine::Connection m_ConsentConnection;
  std::shared_ptr<WorkerInbox<platform::OfferwallEvent>> m_Inbox =
      std::make_shared<WorkerInbox<platform::OfferwallEvent>>();
};

}  // namespace Quillmark
