#pragma once

#include "framework/core/Singleton.h"

namespace Quillmark {

// The notification permission and the local notification channel.
class PushManager : public SingletonGameObject<PushManager> {
 public:
  // Starts the local notification service.
  void Initialization();
  bool IsInitialized() const { return m_IsInitialized; }

 private:
  bool m_IsInitialized = false;
};

}  // namespace Quillmark
