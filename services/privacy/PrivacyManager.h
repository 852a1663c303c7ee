#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "platform/consent/ConsentClient.h"
#include "services/privacy/IPrivacyStrategy.h"

namespace Quillmark {

// Settles at start whether the player's data may be used for personalised adverts and
// keeps the outcome in the configuration record.
class PrivacyManager : public SingletonGameObject<PrivacyManager> {
 public:
  // Installs the platform's strategy.
  void Initialization();
  // Runs the strategy's check; nothing when no strategy is installed.
  void CheckPrivacyConsent(std::function<void()> callback);

  // Consent information update, then the form when one is required; the callback runs
  // on the main thread once the outcome is stored.
  void CheckConsentInfo(std::function<void()> callback);
  platform::ConsentRequestParameters GetConsentRequest() const;
  // IS_PERSONAL_AD = every vote is yes; IS_DO_NOT_SELL = its opposite; saved.
  void SavePrivacyConsentData();
  // IS_AGE_RESTRICTED_USER = not the argument; saved.
  void ConfirmAgeConsent(bool isOverConsentAge);
  void AddPersonalAd(bool isPersonalAd) { m_ListOfIsPersonalAd.push_back(isPersonalAd); }

  bool m_IsTestModeOfGDPR = false;
  std::vector<std::string> m_ListOfTestID;

 private:
  engine::Task RunConsentCheck(std::function<void()> callback);

  std::vector<bool> m_ListOfIsPersonalAd{true};
  std::unique_ptr<IPrivacyStrategy> m_PrivacyStrategy;
};

}  // namespace Quillmark
