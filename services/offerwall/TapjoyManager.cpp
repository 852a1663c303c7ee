/*
 * Carries an offer wall from the show request to the payout. The client's handler only posts
 * events to the inbox; Update drains it and OnClientEvent acts on them one by one. A dismissed
 * wall asks for the balance, the balance is spent, and the confirmed spend runs the reward
 * callback. The busy event is raised with true on a show request and with false once content is
 * shown, missing or failed.
 */
#include "services/offerwall/TapjoyManager.h"

#include "services/offerwall/TapjoySetting.h"
#include "services/privacy/PrivacyManager.h"

namespace Quillmark {
namespace {

using Kind = platform::OfferwallEvent::Kind;

void RaiseBusy(bool busy) {
  TapjoyManager::OnConnect.Raise(busy);
}

}  // namespace

void TapjoyManager::Awake() {
  m_ConsentConnection = PrivacyManager::OnConsentApplied.Subscribe(&TapjoyManager::ApplyConsent);
}

void TapjoyManager::ApplyConsent(const PrivacyConsent& consent) {
  platform::OfferwallClient& client = platform::OfferwallClient::Shared();
  client.SetUserConsent(consent.offerwallUserConsent);
  client.SetBelowConsentAge(consent.belowConsentAge);
}

void TapjoyManager::initialization() {
  // Consent is applied before Connect, so the client already has it when the connection starts.
  ApplyConsent(PrivacyManager::CurrentConsent());
  platform::OfferwallClient& client = platform::OfferwallClient::Shared();
  if (!client.IsConnected()) client.Connect({});
  // The handler holds the shared inbox and not this object, so an event delivered late still has a
  // live inbox to land in.
  client.SetHandler(
      [inbox = m_Inbox](const platform::OfferwallEvent& event) { inbox->Post(event); });
  m_Placement = client.CreatePlacement(TapjoySetting::PlacementName());
}

void TapjoyManager::ShowOfferwall(std::function<void(int amount)> rewardCallback) {
  Show();
  RaiseBusy(true);
  m_RewardCallback = std::move(rewardCallback);
  platform::OfferwallClient& client = platform::OfferwallClient::Shared();
  if (!m_Placement) m_Placement = client.CreatePlacement(TapjoySetting::PlacementName());
  if (client.IsContentReady(*m_Placement)) {
    m_IsShowRequest = false;
    client.ShowContent(*m_Placement);
    return;
  }
  if (!client.IsConnected()) client.Connect({});
  // Remembers that the player is waiting; ContentReady shows the wall only while this is set, so
  // content arriving unasked does not pop up.
  m_IsShowRequest = true;
  client.RequestContent(*m_Placement);
}

void TapjoyManager::Update() {
  for (const platform::OfferwallEvent& event : m_Inbox->TakeAll()) OnClientEvent(event);
}

void TapjoyManager::OnClientEvent(const platform::OfferwallEvent& event) {
  platform::OfferwallClient& client = platform::OfferwallClient::Shared();
  switch (event.kind) {
    case Kind::RequestSucceeded:
      // A request that succeeds without content ends the wait too.
      if (m_Placement && !client.IsContentReady(*m_Placement)) {
        m_IsShowRequest = false;
        RaiseBusy(false);
      }
      break;
    case Kind::ContentReady:
      if (m_IsShowRequest && m_Placement) {
        m_IsShowRequest = false;
        client.ShowContent(*m_Placement);
      }
      break;
    case Kind::RequestFailed:
      m_IsShowRequest = false;
      RaiseBusy(false);
      break;
    case Kind::ContentShown:
      RaiseBusy(false);
      break;
    case Kind::ContentDismissed:
      m_IsShowRequest = false;
      client.GetCurrencyBalance();
      break;
    case Kind::BalanceAnswered:
      OnBalance(event.amount);
      break;
    case Kind::SpendAnswered:
      OnSpent(event.amount);
      break;
    case Kind::BalanceFailed:
    case Kind::SpendFailed:
      break;
  }
}

void TapjoyManager::OnBalance(int balance) {
  // Without a waiting callback the balance stays unspent, since nobody could be given the amount.
  // A balance of 30 with a callback is spent as 30 and paid once SpendAnswered arrives.
  if (balance <= 0 || !m_RewardCallback) return;
  platform::OfferwallClient::Shared().SpendCurrency(balance);
}

// Paid only from the service's confirmation, with the amount it spent; a failed spend keeps
// the balance at the service for a later dismissal.
void TapjoyManager::OnSpent(int amount) {
  if (amount <= 0) return;
  // The member is emptied before the call, so a second confirmation pays nothing, and a callback
  // that opens the wall again keeps its new callback.
  if (auto callback = std::exchange(m_RewardCallback, {})) callback(amount);
}

void TapjoyManager::DisposeObject() {
  OnConnect.Clear();
  platform::OfferwallClient::Shared().ClearHandler();
  SingletonGameObject::DisposeObject();
}

}  // namespace Quillmark
