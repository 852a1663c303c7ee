#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

// How an asynchronous operation of the cloud client ended.
enum class TaskStatus { Completed, Faulted, Cancelled };

struct TaskResult {
  TaskStatus status = TaskStatus::Faulted;
  // Completed: the operation's data (a callable's JSON text; the user id after sign-in).
  std::string data;
  // Faulted: why.
  std::string error;
};

// Runs on a worker thread of the client; the game hands what it needs to its main thread.
using TaskContinuation = std::function<void(const TaskResult&)>;

using CallPayload = std::map<std::string, std::string>;

enum class DependencyStatus { Available, Unavailable };

// A sign-in provider's proof of an account, checked by the backend.
struct Credential {
  std::string provider;  // "Google", "Facebook" or "Apple"
  std::string token;
  // The nonce a nonce-bound token was issued for; the backend checks the token against it.
  // Sent with the token and never recorded.
  std::string rawNonce{};
};

using EventValue = std::variant<std::int64_t, double, std::string>;
struct EventParameter {
  std::string name;
  EventValue value;
};

struct CloudSettings {
  // The backend's address, "http://127.0.0.1:<port>".
  std::string address;
  // Every operation ends within this time; a call still unanswered then is faulted.
  std::chrono::milliseconds callTimeLimit{15'000};
  // Sent with callables when set: the upload tools' calls need it.
  std::string adminKey;
  // Where the signed-in session is kept between runs; empty keeps it in memory only.
  std::string sessionFile;
};

}  // namespace platform
