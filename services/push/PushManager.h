#pragma once

#include <functional>

#include "framework/core/Singleton.h"
#include "framework/core/WorkerResult.h"
#include "platform/android/AndroidRuntime.h"

namespace Quillmark {

// The notification permission and the local notification channel.
class PushManager : public SingletonGameObject<PushManager> {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* kPERMISSION_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
  static constexpr int kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL = 33;

  // Starts the local notification service.
  void Initialization();
  bool IsInitialized() const { return m_IsInitialized; }
  // True on the Android levels that ask for the permission at run time.
  static bool IsMustRequestPushPermission();
  // Asks for the permission when the level needs it and it is not granted; otherwise the
  // granted callback runs at once. Answers run on the main thread.
  void RequestPushPermissionAndroid(Callback granted, Callback denied,
                                    Callback deniedAndDontAskAgain);
  // Clears the kept granted and denied callbacks.
  void ReleasePushPermissionCallback();

 protected:
  void Update() override;

 private:
  void Answer(platform::PermissionAnswer answer);

  Callback m_RequestPushPermissionGrantedCallback;
  Callback m_RequestPushPermissionDeniedCallback;
  Callback m_RequestPushPermissionDeniedAndDontAskAgainCallback;
  std::shared_ptr<WorkerResult<platform::PermissionAnswer>> m_PendingAnswer;
  bool m_IsInitialized = false;
};

}  // namespace Quillmark
