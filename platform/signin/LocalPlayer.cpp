/*
 * Runs authentication as a job in a one-thread worker pool, so Authenticate returns before the
 * outcome is known. The success switch and the resulting flag are shared through m_Mutex.
 */
#include "platform/signin/LocalPlayer.h"

namespace platform {

LocalPlayer& LocalPlayer::Shared() {
  static LocalPlayer player;
  return player;
}

void LocalPlayer::Authenticate(std::function<void(bool)> done) {
  m_Log.Record("Authenticate");
  m_Workers.Post([this, done = std::move(done)] {
    bool succeeds = false;
    {
      // The switch is read when the job runs, so a change made after the request but before the
      // job still counts.
      std::lock_guard lock(m_Mutex);
      succeeds = m_Succeeds;
      if (succeeds) m_Authenticated = true;
    }
    // Called after the lock is released, so the callback may call IsAuthenticated, which takes the
    // same non-recursive mutex.
    if (done) done(succeeds);
  });
}

bool LocalPlayer::IsAuthenticated() const {
  std::lock_guard lock(m_Mutex);
  return m_Authenticated;
}

void LocalPlayer::SetAuthenticateSucceeds(bool succeeds) {
  std::lock_guard lock(m_Mutex);
  m_Succeeds = succeeds;
}

void LocalPlayer::ResetForTests() {
  // Waits before resetting, since a job still queued could set m_Authenticated again afterwards.
  WaitForPending();
  std::lock_guard lock(m_Mutex);
  m_Succeeds = true;
  m_Authenticated = false;
  m_Log.Clear();
}

}  // namespace platform
