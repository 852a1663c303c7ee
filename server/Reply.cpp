/*
 * Builds the reply bodies; a callable's result is dumped to text first, so its reader must parse
 * twice.
 */
#include "server/Reply.h"

namespace server {

Reply ResultReply(const Json& result) {
  return Reply{200, Json{{"result", DumpJson(result)}}};
}

Reply EmptyResultReply() {
  return Reply{200, Json{{"result", ""}}};
}

Reply ErrorReply(int httpStatus, const std::string& status, const std::string& message) {
  return Reply{httpStatus, Json{{"error", {{"status", status}, {"message", message}}}}};
}

}  // namespace server
