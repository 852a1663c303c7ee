#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Stand-in for the push and advert-consent operations the settings screen calls until the
// services offer them: each call is recorded, and the permission request answers with the
// outcome set beforehand, at once, on the caller's thread.
class PushConsentStandIn {
 public:
  enum class kPERMISSION { Granted, Denied, DeniedForever };

  static PushConsentStandIn& Instance();

  // The push manager's notification permission request.
  void RequestPushPermissionAndroid(const std::function<void(kPERMISSION)>& outcome);
  // The push topics of the current language on or off.
  void SetPushable(bool pushable);
  // The advertising client's has-user-consent flag.
  void SetHasUserConsent(bool consent);

  void SetPermissionOutcome(kPERMISSION outcome) { m_Outcome = outcome; }
  // Calls in order, as "RequestPushPermissionAndroid", "SetPushable true" and the like.
  const std::vector<std::string>& Calls() const { return m_Calls; }
  void Reset();

 private:
  kPERMISSION m_Outcome = kPERMISSION::Granted;
  std::vector<std::string> m_Calls;
};

}  // namespace platform
