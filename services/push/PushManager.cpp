#include "services/push/PushManager.h"

#include "services/push/MobileNotificationManager.h"

namespace Quillmark {

void PushManager::Initialization() {
  MobileNotificationManager::Instance()->Initialization();
  m_IsInitialized = true;
}

}  // namespace Quillmark
