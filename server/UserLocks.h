#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace server {

// One write lock per user: calls for different users run side by side, calls for one user
// run one after another. Entries live only while someone holds or waits for them.
class UserLocks {
 public:
  class Guard {
   public:
    Guard(UserLocks& locks, std::string userId);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    UserLocks& m_Locks;
    std::string m_UserId;
  };

 private:
  struct Entry {
    bool held = false;
    int waiting = 0;
  };
  std::mutex m_Mutex;
  std::condition_variable m_Released;
  std::map<std::string, Entry> m_Entries;
};

}  // namespace server
