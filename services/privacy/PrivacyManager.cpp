/*
 * Asks the consent client for the player's decision, stores it as configuration flags and passes
 * it on. CheckPrivacyConsent goes through the installed strategy and comes back to
 * CheckConsentInfo, whose task does the asking and saving. CurrentConsent later turns the flags
 * into one value, and ApplyConsent gives that to analytics and the subscribers. Initialization has
 * to run first: without a strategy the check is skipped and its callback is not called.
 */
#include "services/privacy/PrivacyManager.h"

#include <algorithm>

#include "data/store/DataManager.h"
#include "framework/core/WorkerResult.h"
#include "services/firebase/FirebaseManager.h"
#include "services/privacy/PrivacyAndroid.h"

namespace Quillmark {
namespace {

// Posts the client's error text (empty on success) for the main thread to take.
std::function<void(const std::string&)> PostTo(
    const std::shared_ptr<WorkerResult<std::string>>& result) {
  return [result](const std::string& error) { result->Post(error); };
}

}  // namespace

PrivacyConsent PrivacyManager::CurrentConsent() {
  DataManager* data = DataManager::Instance();
  const ::ConfigData& config = data->ConfigData();
  PrivacyConsent consent;
  consent.isAsked = PrivacyManager::Instance()->IsConsentAsked();
  // The user document's flag wins over the configuration: the early return leaves the struct's
  // defaults, with adverts and analytics off and doNotSell true, and only isAsked filled in.
  if (data->UserData().IS_DO_NOT_SELL) return consent;
  consent.personalAd = config.IS_PERSONAL_AD;
  consent.doNotSell = config.IS_AGE_RESTRICTED_USER || config.IS_DO_NOT_SELL;
  consent.analytics = config.IS_PERSONAL_AD;
  consent.offerwallUserConsent = config.IS_PERSONAL_AD;
  consent.belowConsentAge = config.IS_AGE_RESTRICTED_USER;
  return consent;
}

void PrivacyManager::ApplyConsent(const PrivacyConsent& consent) {
  FirebaseManager::Instance()->SetAnalyticsConsent(consent.analytics);
  OnConsentApplied.Raise(consent);
}

void PrivacyManager::Initialization() {
  m_PrivacyStrategy = std::make_unique<PrivacyAndroid>();
}

void PrivacyManager::CheckPrivacyConsent(std::function<void()> callback) {
  if (m_PrivacyStrategy) m_PrivacyStrategy->CheckPrivacyPolicy(std::move(callback));
}

void PrivacyManager::SetPrivacyConsent() {
  if (m_PrivacyStrategy) m_PrivacyStrategy->SetPrivacyConsent();
}

void PrivacyManager::EnableTestModeOfGDPR(std::vector<std::string> testIds) {
#if QM_CONSENT_TEST_MODE
  m_IsTestModeOfGDPR = true;
  m_ListOfTestID = std::move(testIds);
#else
  (void)testIds;
#endif
}

void PrivacyManager::CheckConsentInfo(std::function<void()> callback) {
  StartTask(RunConsentCheck(std::move(callback)));
}

platform::ConsentRequestParameters PrivacyManager::GetConsentRequest() const {
  platform::ConsentRequestParameters parameters;
  if (!m_IsTestModeOfGDPR) return parameters;
  // In test mode building the request also resets the client, so this is not a plain getter
  // despite being const.
  platform::ConsentClient::Shared().Reset();
  parameters.hasDebugSettings = true;
  parameters.debugSettings.geographyEea = true;
  parameters.debugSettings.testDeviceHashedIds = m_ListOfTestID;
  return parameters;
}

engine::Task PrivacyManager::RunConsentCheck(std::function<void()> callback) {
  platform::ConsentClient& client = platform::ConsentClient::Shared();
  // Both results are shared with the client's callbacks, which may post from another thread while
  // this task is suspended.
  const auto update = std::make_shared<WorkerResult<std::string>>();
  const auto form = std::make_shared<WorkerResult<std::string>>();
  client.RequestConsentInfoUpdate(GetConsentRequest(), PostTo(update));
  engine::WaitUntil updated([update] { return update->Ready(); });
  co_await updated;
  // Cleared before the outcome is read, so a failed update cannot leave an earlier check's yes
  // standing.
  m_IsConsentAsked = false;
  if (update->Take().empty()) {
    client.LoadAndShowConsentFormIfRequired(PostTo(form));
    engine::WaitUntil answered([form] { return form->Ready(); });
    co_await answered;
    m_IsConsentAsked = form->Take().empty();
  }
  // Not asked is no consent: the seed vote is outvoted until the client answers.
  AddPersonalAd(m_IsConsentAsked && client.CanRequestAds());
  ConfirmAgeConsent(true);
  SavePrivacyConsentData();
  // Runs last, so a callback that reads CurrentConsent finds the flags this check has just stored.
  if (callback) callback();
}

void PrivacyManager::SavePrivacyConsentData() {
  DataManager* data = DataManager::Instance();
  ::ConfigData& config = data->ConfigData();
  // Votes of true and true give IS_PERSONAL_AD true and IS_DO_NOT_SELL false; a single false among
  // them turns both round.
  config.IS_PERSONAL_AD = std::all_of(m_ListOfIsPersonalAd.begin(), m_ListOfIsPersonalAd.end(),
                                      [](bool v) { return v; });
  config.IS_DO_NOT_SELL = !config.IS_PERSONAL_AD;
  data->SaveConfigData();
}

void PrivacyManager::ConfirmAgeConsent(bool isOverConsentAge) {
  DataManager* data = DataManager::Instance();
  data->ConfigData().IS_AGE_RESTRICTED_USER = !isOverConsentAge;
  data->SaveConfigData();
}

}  // namespace Quillmark
