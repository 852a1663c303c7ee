#include "server/HttpRoutes.h"

#include <httplib.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "server/Backend.h"
#include "server/ContentFolder.h"

namespace server {
namespace {

using Handler = std::function<Reply(const httplib::Request&, const Json& body)>;

void Send(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(DumpJson(reply.body), "application/json");
}

std::string BearerToken(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  return header.rfind(kPrefix, 0) == 0 ? header.substr(kPrefix.size()) : std::string();
}

std::string AdminKey(const httplib::Request& request) {
  return request.get_header_value("X-Admin-Key");
}

// Parses the body within the depth limit and turns faults into an error reply; nothing about
// the request (headers, tokens, payload) is written to the log.
void AddJsonRoute(httplib::Server& http, const std::string& pattern, const Backend& backend,
                  Handler handler) {
  const int maxDepth = backend.Settings().maxJsonDepth;
  http.Post(
      pattern, [maxDepth, handler](const httplib::Request& request, httplib::Response& response) {
        const auto body = request.body.empty() ? std::optional<Json>(Json::object())
                                               : ParseLimitedJson(request.body, maxDepth);
        if (!body || !body->is_object()) {
          Send(response, ErrorReply(400, "INVALID_ARGUMENT", "the body must be a JSON object"));
          return;
        }
        try {
          Send(response, handler(request, *body));
        } catch (const std::exception& fault) {
          std::cerr << "backend fault on " << request.path << ": " << fault.what() << "\n";
          Send(response, ErrorReply(500, "INTERNAL", "internal error"));
        }
      });
}

void AddAuthRoutes(httplib::Server& http, Backend& backend) {
  AddJsonRoute(http, "/auth/guest", backend,
               [&backend](const httplib::Request&, const Json&) { return backend.SignInGuest(); });
  AddJsonRoute(http, "/auth/provider", backend,
               [&backend](const httplib::Request&, const Json& body) {
                 return backend.SignInWithProvider(body);
               });
  AddJsonRoute(http, "/auth/link", backend,
               [&backend](const httplib::Request& request, const Json& body) {
                 return backend.Link(BearerToken(request), body);
               });
  AddJsonRoute(http, "/auth/reload", backend,
               [&backend](const httplib::Request& request, const Json&) {
                 return backend.Reload(BearerToken(request));
               });
  AddJsonRoute(http, "/auth/signout", backend,
               [&backend](const httplib::Request& request, const Json&) {
                 return backend.SignOut(BearerToken(request));
               });
}

void AddCallRoutes(httplib::Server& http, Backend& backend) {
  AddJsonRoute(
      http, R"(/call/([A-Za-z0-9_]+))", backend,
      [&backend](const httplib::Request& request, const Json& body) {
        const auto data = body.find("data");
        const Json payload = data == body.end() || data->is_null() ? Json::object() : *data;
        return backend.Call(request.matches[1], BearerToken(request), AdminKey(request), payload);
      });
}

void AddServiceRoutes(httplib::Server& http, Backend& backend) {
  AddJsonRoute(http, "/analytics/event", backend,
               [&backend](const httplib::Request& request, const Json& body) {
                 return backend.LogEvent(BearerToken(request), body);
               });
  AddJsonRoute(http, "/messaging/subscribe", backend,
               [&backend](const httplib::Request&, const Json& body) {
                 return backend.SetSubscription(body, true);
               });
  AddJsonRoute(http, "/messaging/unsubscribe", backend,
               [&backend](const httplib::Request&, const Json& body) {
                 return backend.SetSubscription(body, false);
               });
  AddJsonRoute(http, "/test/fault", backend,
               [&backend](const httplib::Request& request, const Json& body) {
                 return backend.AddFault(AdminKey(request), body);
               });
  AddJsonRoute(http, "/test/clear", backend,
               [&backend](const httplib::Request& request, const Json&) {
                 return backend.ClearFaults(AdminKey(request));
               });
  http.Get("/health", [](const httplib::Request&, httplib::Response& response) {
    Send(response, Reply{200, Json{{"status", "ok"}}});
  });
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// Announces the whole length but sends only half, then drops the connection.
void SendTruncated(httplib::Response& response, std::string bytes, const std::string& type) {
  const auto size = bytes.size();
  auto shared = std::make_shared<std::string>(std::move(bytes));
  response.set_content_provider(size, type,
                                [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  const std::size_t half = shared->size() / 2;
                                  if (offset >= half) return false;
                                  sink.write(shared->data() + offset, half - offset);
                                  return true;
                                });
}

void AddContentRoute(httplib::Server& http, Backend& backend, const ContentFolder& content) {
  http.Get(R"(/content/(.+))",
           [&backend, &content](const httplib::Request& request, httplib::Response& response) {
             const std::string path = request.matches[1];
             const auto fault =
                 backend.Settings().testMode ? backend.Faults().TakeContent(path) : std::nullopt;
             if (fault && fault->mode == ContentFaultMode::Fail) {
               response.status = 500;
               return;
             }
             if (fault && fault->mode == ContentFaultMode::Delay)
               backend.Faults().HoldFor(fault->delay);
             const auto file = content.Resolve(path);
             if (!file) {
               response.status = 404;
               return;
             }
             std::string bytes = ReadFile(*file);
             if (fault && fault->mode == ContentFaultMode::Truncate) {
               SendTruncated(response, std::move(bytes), ContentType(*file));
               return;
             }
             response.set_content(std::move(bytes), ContentType(*file).c_str());
           });
}

}  // namespace

void AddRoutes(httplib::Server& http, Backend& backend, const ContentFolder& content) {
  http.set_payload_max_length(backend.Settings().maxBodyBytes);
  AddAuthRoutes(http, backend);
  AddCallRoutes(http, backend);
  AddServiceRoutes(http, backend);
  AddContentRoute(http, backend, content);
}

}  // namespace server
