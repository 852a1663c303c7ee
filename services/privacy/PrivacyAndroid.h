#pragma once

#include "services/privacy/IPrivacyStrategy.h"

namespace Quillmark {

// The consent-management client's update and form.
class PrivacyAndroid final : public IPrivacyStrategy {
 public:
  void CheckPrivacyPolicy(std::function<void()> callback) override;
  void SetPrivacyConsent() override;
};

}  // namespace Quillmark
