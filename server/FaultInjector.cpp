/*
 * Turns JSON descriptions into typed faults, queues them, and hands them to matching calls and
 * downloads until their counts are used up. One mutex guards both queues and a generation number.
 * Held threads wait for that number to change, which is how Clear wakes them all after emptying
 * the queues.
 */
#include "server/FaultInjector.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kMaxCount = 1000;
constexpr std::int64_t kMaxDelayMs = 60'000;

struct CommonFields {
  int count = 1;
  std::chrono::milliseconds delay{0};
};

std::optional<CommonFields> ReadCommon(const Json& json) {
  CommonFields fields;
  if (json.contains("count")) {
    const auto count = ReadInteger(json["count"]);
    if (!count || *count < 1 || *count > kMaxCount) return std::nullopt;
    fields.count = static_cast<int>(*count);
  }
  if (json.contains("delay_ms")) {
    const auto delay = ReadInteger(json["delay_ms"]);
    if (!delay || *delay < 0 || *delay > kMaxDelayMs) return std::nullopt;
    fields.delay = std::chrono::milliseconds(*delay);
  }
  return fields;
}

// Uses up one count of the earliest added fault whose scope is empty or equals `name`. If a fault
// for any name with count 2 is queued before one for "x", two calls to "x" take the general fault
// and the third takes its own.
template <class Fault>
std::optional<Fault> TakeMatching(std::deque<Fault>& faults, std::string Fault::*scope,
                                  const std::string& name) {
  const auto found = std::find_if(faults.begin(), faults.end(), [&](const Fault& fault) {
    return (fault.*scope).empty() || fault.*scope == name;
  });
  if (found == faults.end()) return std::nullopt;
  // Copied first because the erase below destroys the queued fault; the copy still holds the count
  // from before this use.
  Fault taken = *found;
  if (--found->count == 0) faults.erase(found);
  return taken;
}

}  // namespace

std::optional<CallFault> CallFaultFromJson(const Json& json) {
  if (!json.is_object() || TextMember(json, "target") != "call") return std::nullopt;
  const auto common = ReadCommon(json);
  if (!common) return std::nullopt;
  CallFault fault;
  fault.count = common->count;
  fault.delay = common->delay;
  // A missing or non-text name reads as empty, which matches any callable.
  fault.callable = TextMember(json, "callable");
  const std::string mode = TextMember(json, "mode");
  if (mode == "fail") {
    fault.mode = CallFaultMode::Fail;
  } else if (mode == "error") {
    fault.mode = CallFaultMode::Error;
    // An absent code means 1, but a present one that is unreadable or 0 refuses the fault.
    const auto code =
        json.contains("code") ? ReadInteger(json["code"]) : std::optional<std::int64_t>(1);
    if (!code || *code == 0) return std::nullopt;
    fault.errorCode = static_cast<int>(*code);
  } else if (mode == "delay") {
    fault.mode = CallFaultMode::Delay;
  } else if (mode == "empty") {
    fault.mode = CallFaultMode::Empty;
  } else if (mode == "never") {
    fault.mode = CallFaultMode::NeverAnswer;
  } else {
    return std::nullopt;
  }
  return fault;
}

std::optional<ContentFault> ContentFaultFromJson(const Json& json) {
  if (!json.is_object() || TextMember(json, "target") != "content") return std::nullopt;
  const auto common = ReadCommon(json);
  if (!common) return std::nullopt;
  ContentFault fault;
  fault.count = common->count;
  fault.delay = common->delay;
  fault.path = TextMember(json, "path");
  const std::string mode = TextMember(json, "mode");
  if (mode == "fail") {
    fault.mode = ContentFaultMode::Fail;
  } else if (mode == "truncate") {
    fault.mode = ContentFaultMode::Truncate;
  } else if (mode == "delay") {
    fault.mode = ContentFaultMode::Delay;
  } else {
    return std::nullopt;
  }
  return fault;
}

void FaultInjector::Add(CallFault fault) {
  std::lock_guard lock(m_Mutex);
  m_CallFaults.push_back(std::move(fault));
}

void FaultInjector::Add(ContentFault fault) {
  std::lock_guard lock(m_Mutex);
  m_ContentFaults.push_back(std::move(fault));
}

void FaultInjector::Clear() {
  {
    std::lock_guard lock(m_Mutex);
    m_CallFaults.clear();
    m_ContentFaults.clear();
    // Changed under the mutex, so a thread about to wait cannot miss it between its check and its
    // sleep.
    ++m_Generation;
  }
  m_Released.notify_all();
}

std::optional<CallFault> FaultInjector::TakeCall(const std::string& callable) {
  std::lock_guard lock(m_Mutex);
  return TakeMatching(m_CallFaults, &CallFault::callable, callable);
}

std::optional<ContentFault> FaultInjector::TakeContent(const std::string& path) {
  std::lock_guard lock(m_Mutex);
  return TakeMatching(m_ContentFaults, &ContentFault::path, path);
}

bool FaultInjector::HasCallFaults() {
  std::lock_guard lock(m_Mutex);
  return !m_CallFaults.empty();
}

void FaultInjector::HoldUntilReleased() {
  std::unique_lock lock(m_Mutex);
  const auto generation = m_Generation;
  // Comparing generations also sends spurious wake-ups back to waiting.
  m_Released.wait(lock, [&] { return m_Generation != generation; });
}

void FaultInjector::HoldFor(std::chrono::milliseconds delay) {
  std::unique_lock lock(m_Mutex);
  const auto generation = m_Generation;
  // Returns at the deadline or at the next Clear, whichever comes first.
  m_Released.wait_for(lock, delay, [&] { return m_Generation != generation; });
}

}  // namespace server
