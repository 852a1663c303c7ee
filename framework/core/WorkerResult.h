#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace Quillmark {

// Hands one outcome from a worker thread to the main thread: the worker posts it, a
// frame-driven task on the main thread waits until it is there and takes it. The whole
// value is in place before Ready can see it. Shared between the two sides (hold it in a
// shared_ptr); the one holder of every worker outcome the game waits for.
template <typename T>
class WorkerResult {
 public:
  void Post(T value) {
    std::lock_guard lock(m_Mutex);
    m_Value = std::move(value);
  }
  bool Ready() const {
    std::lock_guard lock(m_Mutex);
    return m_Value.has_value();
  }
  // Main thread, once Ready.
  T Take() {
    std::lock_guard lock(m_Mutex);
    T value = std::move(*m_Value);
    m_Value.reset();
    return value;
  }

 private:
  mutable std::mutex m_Mutex;
  std::optional<T> m_Value;
};

}  // namespace Quillmark
