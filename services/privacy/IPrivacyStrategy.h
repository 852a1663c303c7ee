#pragma once

#include <functional>

namespace Quillmark {

// How one platform settles the player's consent to personalised adverts.
class IPrivacyStrategy {
 public:
  virtual ~IPrivacyStrategy() = default;
  // Calls the callback once, when the consent question is settled.
  virtual void CheckPrivacyPolicy(std::function<void()> callback) = 0;
  // Hands the stored consent to the advertising, analytics and offer-wall clients.
  virtual void SetPrivacyConsent() = 0;
};

}  // namespace Quillmark
