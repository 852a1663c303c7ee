#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "platform/cloud/CloudTypes.h"

// One callable waiting in the request queue.
struct CloudRequest {
  using Payload = std::optional<platform::CallPayload>;
  // Called once, on the main thread, with the reply of a good answer or with an error.
  using Callback = std::function<void(const std::string& reply, bool isError)>;

  std::string FunctionName;
  // Built each time the call is sent, so a re-sent change carries the document's time
  // stamp as it is then. None sends no payload.
  std::function<Payload()> MakePayload;
  Callback OnResult;
  // A failure shows the retry popup and keeps the request at the head of the queue, in
  // front of everything queued behind it, until the player confirms and it is sent again;
  // its callback then runs once, with the good reply. Otherwise the callback hears the
  // error and the queue goes on.
  bool IsRetryOnFailure = false;
  // The screen (or other component) the callback belongs to; once it has closed the request
  // still runs but its callback is skipped. None: the callback always runs.
  engine::Handle Owner;

  void SetOwner(const engine::Object& owner) { Owner = owner.GetHandle(); }
  bool IsOwnerClosed() const {
    return Owner != engine::Handle{} && !engine::Object::Resolve(Owner);
  }
};
