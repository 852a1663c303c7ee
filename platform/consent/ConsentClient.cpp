/*
 * Answers consent calls from a configurable behaviour and posts the completions to a worker
 * thread. Each request copies the behaviour under the mutex, so a later SetBehaviour leaves
 * pending answers unchanged. An update may instead be parked until CompleteHeldUpdate posts it.
 */
#include "platform/consent/ConsentClient.h"

#include <utility>

namespace platform {

ConsentClient& ConsentClient::Shared() {
  static ConsentClient client;
  return client;
}

void ConsentClient::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                             Completion completion) {
  m_Log.Record(parameters.hasDebugSettings ? "RequestConsentInfoUpdate(debug)"
                                           : "RequestConsentInfoUpdate");
  const Behaviour behaviour = CurrentBehaviour();
  auto complete = [completion = std::move(completion), fails = behaviour.updateFails] {
    completion(fails ? "consent information unavailable" : "");
  };
  if (behaviour.holdUpdate) {
    std::lock_guard lock(m_Mutex);
    // There is one slot, so a second held update replaces the first.
    m_HeldUpdate = std::move(complete);
    return;
  }
  m_Workers.Post(std::move(complete));
}

void ConsentClient::CompleteHeldUpdate() {
  std::function<void()> held;
  {
    std::lock_guard lock(m_Mutex);
    // Taking the update also empties the slot, so a repeated call posts nothing.
    held = std::exchange(m_HeldUpdate, {});
  }
  if (held) m_Workers.Post(std::move(held));
}

void ConsentClient::LoadAndShowConsentFormIfRequired(Completion completion) {
  m_Log.Record("LoadAndShowConsentFormIfRequired");
  const Behaviour behaviour = CurrentBehaviour();
  // A form failure counts only when a form is required; otherwise the completion gets an empty
  // error.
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
  // Waiting comes before clearing so that calls recorded by running completions are cleared too. A
  // held update is not queued, so it is dropped without completing.
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_Behaviour = {};
  m_HeldUpdate = {};
}

ConsentClient::Behaviour ConsentClient::CurrentBehaviour() const {
  std::lock_guard lock(m_Mutex);
  return m_Behaviour;
}

}  // namespace platform
