/*
 * Forwards both strategy calls to PrivacyManager, which runs the consent check and hands out the
 * stored consent itself.
 */
#include "services/privacy/PrivacyAndroid.h"

#include "services/privacy/PrivacyManager.h"

namespace Quillmark {

void PrivacyAndroid::CheckPrivacyPolicy(std::function<void()> callback) {
  PrivacyManager::Instance()->CheckConsentInfo(std::move(callback));
}

void PrivacyAndroid::SetPrivacyConsent() {
  PrivacyManager::ApplyConsent(PrivacyManager::CurrentConsent());
}

}  // namespace Quillmark
