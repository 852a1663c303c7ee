#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// Allows each key a number of attempts per window of the caller's clock (milliseconds). Keys
// whose window has ended are forgotten once many are kept, so memory stays bounded by the keys
// active within one window.
class RateLimiter {
 public:
  RateLimiter(int allowance, std::int64_t windowMs)
      : m_Allowance(allowance), m_WindowMs(windowMs) {}

  // Counts an attempt; false when the key has used its allowance in the current window.
  bool Allow(const std::string& key, std::int64_t nowMs);

 private:
  struct Window {
    std::int64_t startMs = 0;
    int used = 0;
  };
  void ForgetEndedWindows(std::int64_t nowMs);

  const int m_Allowance;
  const std::int64_t m_WindowMs;
  std::mutex m_Mutex;
  std::unordered_map<std::string, Window> m_Windows;
};

}  // namespace server
