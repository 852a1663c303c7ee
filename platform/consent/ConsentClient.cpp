#include "platform/consent/ConsentClient.h"

namespace platform {

ConsentClient& ConsentClient::Shared() {
  static ConsentClient client;
  return client;
}

void ConsentClient::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                             Completion completion) {
  m_Log.Record(parameters.hasDebugSettings ? "RequestConsentInfoUpdate(debug)"
                                           : "RequestConsentInfoUpdate");
  const bool fails = CurrentBehaviour().updateFails;
  m_Workers.Post([completion = std::move(completion), fails] {
    completion(fails ? "consent information unavailable" : "");
  });
}

void ConsentClient::LoadAndShowConsentFormIfRequired(Completion completion) {
  m_Log.Record("LoadAndShowConsentFormIfRequired");
  const Behaviour behaviour = CurrentBehaviour();
  const bool fails = behaviour.formRequired && behaviour.formFails;
  m_Workers.Post([completion = std::move(completion), fails] {
    completion(fails ? "consent form failed to load" : "");
  });
}

bool ConsentClient::CanRequestAds() const {
  return CurrentBehaviour().canRequestAds;
}

void ConsentClient::Reset() {
  m_Log.Record("Reset");
}

void ConsentClient::SetBehaviour(const Behaviour& behaviour) {
  std::lock_guard lock(m_Mutex);
  m_Behaviour = behaviour;
}

void ConsentClient::ResetForTests() {
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_Behaviour = {};
}

ConsentClient::Behaviour ConsentClient::CurrentBehaviour() const {
  std::lock_guard lock(m_Mutex);
  return m_Behaviour;
}

}  // namespace platform
