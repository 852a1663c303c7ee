#include "services/push/MobileNotificationManager.h"

namespace Quillmark {

void MobileNotificationManager::Initialization() {
  platform::LocalNotificationService::Shared().Initialize(
      {kCHANNEL_ID, kCHANNEL_NAME, kCHANNEL_DESCRIPTION});
  StartTask(RequestPermission());
}

engine::Task MobileNotificationManager::RequestPermission() {
  auto request = platform::LocalNotificationService::Shared().RequestPermission();
  engine::WaitUntil answered([request] { return !request->IsPending(); });
  co_await answered;
  m_PermissionStatus = request->Status();
}

}  // namespace Quillmark
