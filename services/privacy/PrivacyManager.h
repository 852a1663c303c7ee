#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "platform/consent/ConsentClient.h"
#include "services/privacy/IPrivacyStrategy.h"
#include "services/privacy/PrivacyConsent.h"

namespace Quillmark {

// Settles at start whether the player's data may be used for personalised adverts and
// keeps the outcome in the configuration record. A failed update or form leaves the
// question not yet asked, which allows nothing that needs consent.
class PrivacyManager : public SingletonGameObject<PrivacyManager> {
 public:
  // Raised on the main thread whenever the consent is handed to the outside clients (after
  // each sign-in): the advertising and offer-wall clients follow it.
  static inline engine::Event<const PrivacyConsent&> OnConsentApplied;

  // The one query of what the consent allows: the stored configuration flags, overruled
  // by the user document's do-not-sell flag.
  static PrivacyConsent CurrentConsent();
  // Cloud backend analytics consent, then OnConsentApplied.
  static void ApplyConsent(const PrivacyConsent& consent);

  // Installs the platform's strategy.
  void Initialization();
  // Runs the strategy's check; nothing when no strategy is installed.
  void CheckPrivacyConsent(std::function<void()> callback);
  // Runs the strategy's application of the consent; nothing when no strategy is installed.
  void SetPrivacyConsent();
  // Whether this run's consent check got an answer from the client.
  bool IsConsentAsked() const { return m_IsConsentAsked; }

  // Consent information update, then the form when one is required; the callback runs
  // on the main thread once the outcome is stored.
  void CheckConsentInfo(std::function<void()> callback);
  platform::ConsentRequestParameters GetConsentRequest() const;
  // IS_PERSONAL_AD = every vote is yes; IS_DO_NOT_SELL = its opposite; saved.
  void SavePrivacyConsentData();
  // IS_AGE_RESTRICTED_USER = not the argument; saved.
  void ConfirmAgeConsent(bool isOverConsentAge);
  void AddPersonalAd(bool isPersonalAd) { m_ListOfIsPersonalAd.push_back(isPersonalAd); }

  // Consent test mode (the client acts as in the European Economic Area for the listed
  // test devices); only a test build can switch it on.
  void EnableTestModeOfGDPR(std::vector<std::string> testIds);
  bool IsTestModeOfGDPR() const { return m_IsTestModeOfGDPR; }

 private:
  engine::Task RunConsentCheck(std::function<void()> callback);

  bool m_IsTestModeOfGDPR = false;
  std::vector<std::string> m_ListOfTestID;
  std::vector<bool> m_ListOfIsPersonalAd{true};
  bool m_IsConsentAsked = false;
  std::unique_ptr<IPrivacyStrategy> m_PrivacyStrategy;
};

}  // namespace Quillmark
