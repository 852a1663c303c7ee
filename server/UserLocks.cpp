/*
 * A guard's constructor blocks until no other guard holds the same user id, and its destructor
 * frees the id and wakes the waiters.
 */
#include "server/UserLocks.h"

namespace server {

UserLocks::Guard::Guard(UserLocks& locks, std::string userId)
    : m_Locks(locks), m_UserId(std::move(userId)) {
  std::unique_lock lock(m_Locks.m_Mutex);
  Entry& entry = m_Locks.m_Entries[m_UserId];
  ++entry.waiting;
  m_Locks.m_Released.wait(lock, [&] { return !entry.held; });
  --entry.waiting;
  entry.held = true;
}

UserLocks::Guard::~Guard() {
  {
    std::lock_guard lock(m_Locks.m_Mutex);
    auto found = m_Locks.m_Entries.find(m_UserId);
    found->second.held = false;
    if (found->second.waiting == 0) m_Locks.m_Entries.erase(found);
  }
  // Waiters for all users share one condition variable, so waking just one could pick the wrong
  // user's thread.
  m_Locks.m_Released.notify_all();
}

}  // namespace server
