#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Quillmark {

// Hands a stream of events from worker threads to the main thread: workers post, a frame
// handler takes everything posted so far in order. Shared between the two sides (hold it
// in a shared_ptr), so a late worker event after the owner is gone lands harmlessly.
template <typename T>
class WorkerInbox {
 public:
  void Post(T value) {
    std::lock_guard lock(m_Mutex);
    m_Values.push_back(std::move(value));
  }
  // Main thread.
  std::vector<T> TakeAll() {
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Values, {});
  }

 private:
  std::mutex m_Mutex;
  std::vector<T> m_Values;
};

}  // namespace Quillmark
