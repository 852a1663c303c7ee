#pragma once

#include <string>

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

}  // namespace platform
