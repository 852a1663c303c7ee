#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The calls a stand-in client received (or ended), in order, for tests to read. Any thread.
template <typename Call = std::string>
class CallLog {
 public:
  void Record(Call call) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
  }
  std::vector<Call> Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
  }
  void Clear() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
  }

 private:
  mutable std::mutex m_Mutex;
  std::vector<Call> m_Calls;
};

}  // namespace platform
