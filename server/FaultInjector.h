#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "server/Json.h"

namespace server {

// Faults that tests ask the server to produce; the server accepts them only in test mode.
enum class CallFaultMode { Fail, Error, Delay, Empty, NeverAnswer };
enum class ContentFaultMode { Fail, Truncate, Delay };

struct CallFault {
  CallFaultMode mode = CallFaultMode::Fail;
  int count = 1;                       // calls it applies to
  std::string callable;                // empty: any callable
  int errorCode = 1;                   // Error: the "ERROR" answered
  std::chrono::milliseconds delay{0};  // Delay: added before the normal answer (Clear ends it)
};

struct ContentFault {
  ContentFaultMode mode = ContentFaultMode::Fail;
  int count = 1;
  std::string path;  // empty: any path; else the exact path under the content folder
  std::chrono::milliseconds delay{0};
};

// Reads {"target": "call"|"content", "mode": "fail"|"error"|"delay"|"empty"|"never"|
// "truncate", "count", "callable", "path", "code", "delay_ms"}; none when malformed.
std::optional<CallFault> CallFaultFromJson(const Json& json);
std::optional<ContentFault> ContentFaultFromJson(const Json& json);

class FaultInjector {
 public:
  void Add(CallFault fault);
  void Add(ContentFault fault);
  // Drops every pending fault and lets held calls go.
  void Clear();

  // The fault for this call or download, used up by one.
  std::optional<CallFault> TakeCall(const std::string& callable);
  std::optional<ContentFault> TakeContent(const std::string& path);

  // A call fault is still waiting for its call.
  bool HasCallFaults();

  // Holds a call that must never be answered until Clear or shutdown.
  void HoldUntilReleased();
  // Holds a delayed call or download for `delay`, or until Clear or shutdown lets it go.
  void HoldFor(std::chrono::milliseconds delay);

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Released;
  std::uint64_t m_Generation = 0;
  std::deque<CallFault> m_CallFaults;
  std::deque<ContentFault> m_ContentFaults;
};

}  // namespace server
