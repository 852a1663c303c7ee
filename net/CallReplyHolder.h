#pragma once

#include <atomic>
#include <string>

// Hands the outcome of one callable from the backend client's worker thread to the main
// thread: the worker publishes once, the main thread polls IsComplete each frame. The reply
// is written before the completion flag is released, so a reader that acquires the flag
// always sees the whole reply. Shared between both sides (hold it in a shared_ptr).
class CallReplyHolder {
 public:
  // Worker thread, once.
  void Publish(bool isError, std::string reply) {
    m_IsError = isError;
    m_Reply = std::move(reply);
    m_IsComplete.store(true, std::memory_order_release);
  }

  bool IsComplete() const { return m_IsComplete.load(std::memory_order_acquire); }
  // Only once IsComplete.
  bool IsError() const { return m_IsError; }
  const std::string& Reply() const { return m_Reply; }

 private:
  bool m_IsError = false;
  std::string m_Reply;
  std::atomic<bool> m_IsComplete{false};
};
