#include <string>

#include "framework/text/LocalizationSettings.h"
#include "services/firebase/FirebaseManager.h"

namespace Quillmark {

void FirebaseManager::SetAnalyticsConsent(bool consent) {
  platform::CloudClient::DefaultInstance().SetAnalyticsConsent(consent, consent);
}

// Push messages go to a topic named after a language. Requests are not awaited.
void FirebaseManager::SetPushable(bool isPush) {
  if (isPush == m_IsPush) return;
  const LocalizationSettings& languages = LocalizationSettings::Instance();
  const std::string current = languages.GetCurrentLanguage();
  platform::CloudClient& messaging = platform::CloudClient::DefaultInstance();
  for (const LocalizationData& language : languages.GetLanguageDataList()) {
    const std::string topic(engine::EnumName(language.m_Language));
    // Unsubscribing the topic about to be subscribed could land after the subscription.
    if (isPush && topic == current) continue;
    messaging.UnsubscribeFromTopic(topic);
  }
  m_IsPush = isPush;
  if (isPush) messaging.SubscribeToTopic(current);
}

}  // namespace Quillmark
