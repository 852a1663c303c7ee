// The backend's callables with any request body from a signed-in caller. The first byte
// chooses the callable, the rest is the body.
#include <array>
#include <string>

#include "fuzz/FuzzInput.h"
#include "server/Backend.h"
#include "server/Json.h"

namespace {

server::Backend& Shared() {
  static server::Backend backend{server::ServerSettings{}};
  return backend;
}

const std::string& Bearer() {
  static const std::string bearer = [] {
    const server::Reply reply = Shared().SignInGuest();
    return reply.body.value("token", std::string());
  }();
  return bearer;
}

constexpr std::array<const char*, 4> kCallables = {"get_server_data", "get_user_data",
                                                   "set_user_data", "set_user_active_dt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* name = kCallables[data[0] % kCallables.size()];
  const std::optional<server::Json> body =
      server::ParseLimitedJson(fuzz::AsText(data + 1, size - 1),
                               server::ServerSettings{}.maxJsonDepth);
  if (!body) return 0;
  Shared().Call(name, Bearer(), "", *body);
  return 0;
}
