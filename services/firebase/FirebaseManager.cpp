/*
 * Runs the backend's dependency check and reports its outcome on the main thread. The client's
 * callback only fills a shared holder; Update finds it ready, sets the auth pointer and the state,
 * and calls the stored callback through Answer. Until the check succeeds the auth pointer stays
 * null, which the sign-in and link steps treat as not ready.
 */
#include "services/firebase/FirebaseManager.h"

#include "framework/resources/SettingsInstance.h"
#include "services/firebase/FirebaseSetting.h"

namespace Quillmark {

const FirebaseSetting& FirebaseSetting::Instance() {
  return SettingsInstance<FirebaseSetting>::Get();
}

void FirebaseManager::CheckAndFixDependenciesAsync(std::function<void(bool)> callback) {
  if (m_InitState == kINIT_STATE::Complete) {
    if (callback) callback(true);
    return;
  }
  m_ActionOfInitFirebase = std::move(callback);
  // Held by both this object and the client's callback, so a late post still finds a live holder.
  auto check = std::make_shared<WorkerResult<bool>>();
  m_PendingCheck = check;
  platform::CloudClient::DefaultInstance().CheckAndFixDependencies(
      [check](platform::DependencyStatus status) {
        check->Post(status == platform::DependencyStatus::Available);
      });
}

void FirebaseManager::Initialization() {
  m_GoogleConfiguration.RequestEmail = true;
  m_GoogleConfiguration.RequestIdToken = true;
  m_GoogleConfiguration.WebClientId = FirebaseSetting::Instance().m_WebClientId;
}

void FirebaseManager::Update() {
  if (m_PendingCheck && m_PendingCheck->Ready()) {
    const bool available = m_PendingCheck->Take();
    // Cleared before answering, so the outcome is taken once and a callback may start a new check.
    // After a failure the state is still None, so that check really runs.
    m_PendingCheck.reset();
    if (!available) {
      Answer(false);
      return;
    }
    m_Auth = &platform::CloudClient::DefaultInstance();
    m_InitState = kINIT_STATE::Ing;
  }
  // A successful check passes through Ing to Complete within the same Update, with the auth
  // pointer set before the callback runs.
  if (m_InitState == kINIT_STATE::Ing) {
    m_InitState = kINIT_STATE::Complete;
    Answer(true);
  }
}

void FirebaseManager::Answer(bool available) {
  // Moved out before the call, so a callback that asks for another check can store its own without
  // it being erased afterwards.
  std::function<void(bool)> callback = std::move(m_ActionOfInitFirebase);
  m_ActionOfInitFirebase = nullptr;
  if (callback) callback(available);
}

void FirebaseManager::DisposeObject() {
  // OnConnect is static and outlives this object, so its subscribers must be removed explicitly;
  // the client behind m_Auth is not owned and is only let go.
  OnConnect.Clear();
  m_Auth = nullptr;
  SingletonGameObject<FirebaseManager>::DisposeObject();
}

}  // namespace Quillmark
