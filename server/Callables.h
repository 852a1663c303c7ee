#pragma once

#include <map>
#include <string>

#include "server/Json.h"
#include "server/Reply.h"

namespace server {

class Backend;

// Who may run a callable.
enum class CallAccess { Public, User, Administrator };

struct CallContext {
  Backend& backend;
  std::string userId;   // the session's user; empty for public and administrator calls
  std::string session;  // the session's key (its token's hash); empty with the user
  const Json& data;     // the call's "data" object
};

struct Callable {
  CallAccess access = CallAccess::User;
  Reply (*run)(CallContext& context) = nullptr;
};

// Every callable by name.
const std::map<std::string, Callable>& Callables();

// The game's callables and the upload tools' ones.
void AddUserCallables(std::map<std::string, Callable>& table);
void AddServerDataCallables(std::map<std::string, Callable>& table);

}  // namespace server
