/*
 * Starts the local notification service and asks Android for the notification permission. A
 * request keeps its callbacks in members and shares a WorkerResult with the system's reply. Update
 * polls that result, takes it once it is ready and lets Answer run the callback that fits.
 */
#include "services/push/PushManager.h"

#include "services/push/MobileNotificationManager.h"

namespace Quillmark {

void PushManager::Initialization() {
  MobileNotificationManager::Instance()->Initialization();
  m_IsInitialized = true;
}

bool PushManager::IsMustRequestPushPermission() {
  return platform::AndroidRuntime::Shared().ApiLevel() >= kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL;
}

void PushManager::RequestPushPermissionAndroid(Callback granted, Callback denied,
                                               Callback deniedAndDontAskAgain) {
  platform::AndroidRuntime& android = platform::AndroidRuntime::Shared();
  // At API level 32, for example, the first test already ends the request: granted runs and
  // HasPermission is not asked.
  if (!IsMustRequestPushPermission() || android.HasPermission(kPERMISSION_NOTIFICATIONS)) {
    if (granted) granted();
    return;
  }
  m_RequestPushPermissionGrantedCallback = std::move(granted);
  m_RequestPushPermissionDeniedCallback = std::move(denied);
  m_RequestPushPermissionDeniedAndDontAskAgainCallback = std::move(deniedAndDontAskAgain);
  // The lambda holds its own reference, so a late reply to a replaced request still has a result
  // to post to; Update just never reads it.
  auto pending = std::make_shared<WorkerResult<platform::PermissionAnswer>>();
  m_PendingAnswer = pending;
  android.RequestPermission(
      kPERMISSION_NOTIFICATIONS,
      [pending](platform::PermissionAnswer answer) { pending->Post(answer); });
}

void PushManager::ReleasePushPermissionCallback() {
  m_RequestPushPermissionGrantedCallback = nullptr;
  m_RequestPushPermissionDeniedCallback = nullptr;
}

void PushManager::Update() {
  if (!m_PendingAnswer || !m_PendingAnswer->Ready()) return;
  const platform::PermissionAnswer answer = m_PendingAnswer->Take();
  // Emptied before Answer, so that a callback which starts a new request does not lose that
  // request's result.
  m_PendingAnswer.reset();
  Answer(answer);
}

// The don't-ask-again callback stays until the next request replaces it.
void PushManager::Answer(platform::PermissionAnswer answer) {
  Callback callback;
  switch (answer) {
    case platform::PermissionAnswer::Granted:
      callback = m_RequestPushPermissionGrantedCallback;
      break;
    case platform::PermissionAnswer::Denied:
      callback = m_RequestPushPermissionDeniedCallback;
      break;
    case platform::PermissionAnswer::DeniedAndDontAskAgain:
      callback = m_RequestPushPermissionDeniedAndDontAskAgainCallback;
      break;
  }
  // The chosen callback was copied out first, so it survives this clearing, and callbacks stored
  // by a request made inside it are kept.
  ReleasePushPermissionCallback();
  if (callback) callback();
}

}  // namespace Quillmark
