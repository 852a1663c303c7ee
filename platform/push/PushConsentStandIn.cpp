/*
 * Logs each consent call as text and answers permission requests synchronously from a preset
 * outcome; it holds no lock, so calls from several threads need outside synchronisation.
 */
#include "platform/push/PushConsentStandIn.h"

namespace platform {

namespace {

std::string Flag(bool value) {
  return value ? "true" : "false";
}

}  // namespace

PushConsentStandIn& PushConsentStandIn::Instance() {
  static PushConsentStandIn instance;
  return instance;
}

void PushConsentStandIn::RequestPushPermissionAndroid(
    const std::function<void(kPERMISSION)>& outcome) {
  // Recorded before the callback runs, so the callback already finds it in Calls.
  m_Calls.push_back("RequestPushPermissionAndroid");
  if (outcome) outcome(m_Outcome);
}

void PushConsentStandIn::SetPushable(bool pushable) {
  m_Calls.push_back("SetPushable " + Flag(pushable));
}

void PushConsentStandIn::SetHasUserConsent(bool consent) {
  m_Calls.push_back("SetHasUserConsent " + Flag(consent));
}

void PushConsentStandIn::Reset() {
  m_Outcome = kPERMISSION::Granted;
  m_Calls.clear();
}

}  // namespace platform
