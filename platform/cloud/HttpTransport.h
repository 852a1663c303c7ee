#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct HttpResponse {
  enum class Outcome { Answered, Failed, Cancelled };
  Outcome outcome = Outcome::Failed;
  long status = 0;
  std::string body;
  std::string error;  // Failed: the transport's message
};

// Tells a transfer in flight to stop: it ends once `current` no longer equals `started`.
struct CancelSignal {
  const std::atomic<std::uint64_t>* current = nullptr;
  std::uint64_t started = 0;
  bool IsRaised() const { return current != nullptr && current->load() != started; }
};

struct HttpRequest {
  std::string url;
  std::string body;  // POST when not empty or when `post` is set
  bool post = false;
  std::vector<std::string> headers;  // "Name: value"
  std::chrono::milliseconds timeLimit{15'000};
  CancelSignal cancel;
};

// One blocking transfer on a fresh connection; call it from a worker thread.
HttpResponse Perform(const HttpRequest& request);

}  // namespace platform
