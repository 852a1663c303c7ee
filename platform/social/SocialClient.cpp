/*
 * Starts the client through a job in a one-thread pool and keeps the started and activated flags
 * behind m_Mutex. Activation is recorded at once on the calling thread and does not depend on the
 * start.
 */
#include "platform/social/SocialClient.h"

namespace platform {

SocialClient& SocialClient::Shared() {
  static SocialClient client;
  return client;
}

void SocialClient::Init(std::function<void()> onInitComplete) {
  m_Log.Record("Init");
  m_Workers.Post([this, onInitComplete = std::move(onInitComplete)] {
    {
      std::lock_guard lock(m_Mutex);
      // Assigned rather than only set, so a failed start also clears the flag of an earlier
      // success. The callback receives no outcome; it can ask IsInitialized.
      m_Initialized = m_StartSucceeds;
    }
    if (onInitComplete) onInitComplete();
  });
}

bool SocialClient::IsInitialized() const {
  std::lock_guard lock(m_Mutex);
  return m_Initialized;
}

void SocialClient::ActivateApp() {
  m_Log.Record("ActivateApp");
  std::lock_guard lock(m_Mutex);
  m_Activated = true;
}

bool SocialClient::IsActivated() const {
  std::lock_guard lock(m_Mutex);
  return m_Activated;
}

void SocialClient::SetStartSucceeds(bool succeeds) {
  std::lock_guard lock(m_Mutex);
  m_StartSucceeds = succeeds;
}

void SocialClient::ResetForTests() {
  // Waits first so that no queued start writes m_Initialized after the reset.
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_StartSucceeds = true;
  m_Initialized = false;
  m_Activated = false;
}

}  // namespace platform
