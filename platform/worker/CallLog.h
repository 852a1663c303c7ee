#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The calls a stand-in client received, in order, for tests to read. Any thread.
class CallLog {
 public:
  void Record(std::string call) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
  }
  std::vector<std::string> Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
  }
  void Clear() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
  }

 private:
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Calls;
};

}  // namespace platform
