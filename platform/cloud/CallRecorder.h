#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/cloud/CloudTypes.h"

namespace platform {

// One operation of the cloud client as it ended, for black-box tests. Credentials and session
// tokens are never recorded.
struct CallRecord {
  enum class Kind { Callable, Auth, Analytics, Messaging };
  Kind kind = Kind::Callable;
  std::string name;     // callable name, auth step, event name or "subscribe"/"unsubscribe"
  CallPayload payload;  // the texts sent
  std::string reply;    // the answer's data
  TaskStatus status = TaskStatus::Completed;
};

class CallRecorder {
 public:
  void Add(CallRecord record) {
    std::lock_guard lock(m_Mutex);
    m_Records.push_back(std::move(record));
  }
  std::vector<CallRecord> Records() const {
    std::lock_guard lock(m_Mutex);
    return m_Records;
  }
  void Clear() {
    std::lock_guard lock(m_Mutex);
    m_Records.clear();
  }

 private:
  mutable std::mutex m_Mutex;
  std::vector<CallRecord> m_Records;
};

}  // namespace platform
