#pragma once

#include <string>

#include "server/Json.h"

namespace server {

// What one endpoint answers: an HTTP status and a JSON body.
struct Reply {
  int status = 200;
  Json body = Json::object();
};

// A callable's answer: {"result": <the result as JSON text>}.
Reply ResultReply(const Json& result);
// A callable's answer whose result text is empty.
Reply EmptyResultReply();
// A refused request: {"error": {"status": status, "message": message}}.
Reply ErrorReply(int httpStatus, const std::string& status, const std::string& message);

}  // namespace server
