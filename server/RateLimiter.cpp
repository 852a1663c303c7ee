#include "server/RateLimiter.h"

namespace server {
namespace {

constexpr std::size_t kSweepAt = 4096;

}  // namespace

bool RateLimiter::Allow(const std::string& key, std::int64_t nowMs) {
  std::lock_guard lock(m_Mutex);
  if (m_Windows.size() >= kSweepAt) ForgetEndedWindows(nowMs);
  Window& window = m_Windows[key];
  // A clock set back also opens a new window rather than keeping the key locked out.
  if (window.used == 0 || nowMs - window.startMs >= m_WindowMs || nowMs < window.startMs) {
    window = Window{nowMs, 0};
  }
  if (window.used >= m_Allowance) return false;
  ++window.used;
  return true;
}

void RateLimiter::ForgetEndedWindows(std::int64_t nowMs) {
  std::erase_if(m_Windows, [&](const auto& entry) {
    return nowMs - entry.second.startMs >= m_WindowMs || nowMs < entry.second.startMs;
  });
}

}  // namespace server
