/*
 * Maps HTTP paths to backend methods and content files. The POST routes share one wrapper that
 * reads the body, parses it, runs the route's handler and sends its Reply, so a handler only picks
 * out the token, key or data the backend needs. Downloads are streamed from disk, and in test mode
 * a queued fault may alter them first. The registered handlers keep references to the backend and
 * the content folder, so both must outlive request handling.
 */
#include "server/HttpRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

#include "server/Backend.h"
#include "server/ContentFolder.h"
#include "server/DeadlineServer.h"

namespace server {
namespace {

using Handler = std::function<Reply(const httplib::Request&, const Json& body)>;

// DumpJson replaces invalid UTF-8 instead of throwing, so text of that kind cannot stop a reply
// from being sent.
void Send(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(DumpJson(reply.body), "application/json");
}

// The prefix must match exactly and at the start: "bearer abc" gives an empty token, as does a
// missing header.
std::string BearerToken(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  return header.rfind(kPrefix, 0) == 0 ? header.substr(kPrefix.size()) : std::string();
}

std::string AdminKey(const httplib::Request& request) {
  return request.get_header_value("X-Admin-Key");
}

enum class BodyRead { Read, TooLarge, Broken };

// Reads the body however it is sent (with a length, chunked, or up to the end of the
// connection), stopping as soon as it passes `maxBytes`.
BodyRead ReadBody(const httplib::ContentReader& reader, std::size_t maxBytes, std::string& body) {
  bool tooLarge = false;
  const bool read = reader([&](const char* data, std::size_t length) {
    // Written as a subtraction because `body` never grows past `maxBytes`, so it cannot wrap as a
    // sum could. With a limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 is
    // refused without being appended.
    tooLarge = length > maxBytes - body.size();
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  });
  // Returning false from the callback also makes the reader fail, so the flag is what tells an
  // oversized body from a broken connection.
  if (read) return BodyRead::Read;
  return tooLarge ? BodyRead::TooLarge : BodyRead::Broken;
}

// Parses the body within the size and depth limits and turns faults into an error reply;
// nothing about the request (headers, tokens, payload) is written to the log.
void AddJsonRoute(httplib::Server& http, const std::string& pattern, const Backend& backend,
                  Handler handler) {
  const int maxDepth = backend.Settings().maxJsonDepth;
  const std::size_t maxBytes = backend.Settings().maxBodyBytes;
  // The overload with a ContentReader leaves the body unread until the handler asks for it, which
  // lets ReadBody stop early.
  http.Post(pattern, [maxDepth, maxBytes, handler](const httplib::Request& request,
                                                   httplib::Response& response,
                                                   const httplib::ContentReader& reader) {
    std::string text;
    const BodyRead read = ReadBody(reader, maxBytes, text);
    if (read != BodyRead::Read) {
      // The rest of the body is still on its way: nothing more is read from this client.
      DeadlineServer::CloseAfterReply();
      // A length over the limit is refused by the library before anything is read.
      const bool tooLarge = read == BodyRead::TooLarge || response.status == 413;
      Send(response, tooLarge ? ErrorReply(413, "PAYLOAD_TOO_LARGE", "the body is too large")
                              : ErrorReply(400, "INVALID_ARGUMENT", "the body is incomplete"));
      return;
    }
    // Empty text is not valid JSON, so it is taken as {} here and routes that need no input can be
    // called without a body. The depth limit counts open containers: at 1, {} passes but {"a": {}}
    // does not.
    const auto body =
        text.empty() ? std::optional<Json>(Json::object()) : ParseLimitedJson(text, maxDepth);
    if (!body || !body->is_object()) {
      Send(response, ErrorReply(400, "INVALID_ARGUMENT", "the body must be a JSON object"));
      return;
    }
    try {
      Send(response, handler(request, *body));
    } catch (const std::exception& fault) {
      // The exception's message goes to the error stream only; the client gets a fixed text.
      std::cerr << "backend fault on " << request.path << ": " << fault.what() << "\n";
      Send(response, ErrorReply(500, "INTERNAL", "internal error"));
    }
  });
}

void AddAuthRoutes(httplib::Server& http, Backend& backend) {
  AddJsonRoute(http, "/auth/guest", backend,
               [&backend](const httplib::Request& request, const Json&) {
                 return backend.SignInGuest(request.remote_addr);
               });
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
  // The pattern has to match the whole path, so /call/a-b and /call/a/b reach no handler. The
  // captured group is the callable's name.
  AddJsonRoute(
      http, R"(/call/([A-Za-z0-9_]+))", backend,
      [&backend](const httplib::Request& request, const Json& body) {
        const auto data = body.find("data");
        // Only missing or null data becomes {}; an array, text or number is passed on as it is, so
        // Call may receive something other than an object.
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
  // Answers without asking the backend, so it shows only that the HTTP server is serving.
  http.Get("/health", [](const httplib::Request&, httplib::Response& response) {
    Send(response, Reply{200, Json{{"status", "ok"}}});
  });
}

// Streams the file in pieces rather than holding it whole. `truncated` announces the whole
// length but sends only the first half, then drops the connection.
bool SendFile(httplib::Response& response, const std::filesystem::path& path, bool truncated) {
  std::error_code error;
  const std::size_t size = std::filesystem::file_size(path, error);
  // Shared because the provider below runs after this function has returned and is kept in a
  // std::function, which needs a copyable capture; a stream is not copyable.
  auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
  if (error || !*file) return false;
  // Half is rounded down: 5 bytes become 2, and a file of 1 byte sends nothing.
  const std::size_t sent = truncated ? size / 2 : size;
  response.set_content_provider(
      size, ContentType(path),
      [file, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        // The library keeps asking until the announced size is reached, so a truncated file gets
        // here and the false drops the connection. A file of 200000 bytes cut to 100000 goes out
        // as 65536 and 34464 bytes, then ends at offset 100000.
        if (offset >= sent) return false;
        std::array<char, 64 * 1024> piece;
        file->seekg(static_cast<std::streamoff>(offset));
        file->read(piece.data(),
                   static_cast<std::streamsize>(std::min(piece.size(), sent - offset)));
        // Nothing read, as when the file has shrunk since it was measured, ends the transfer
        // instead of being asked for again forever.
        const auto count = static_cast<std::size_t>(file->gcount());
        return count > 0 && sink.write(piece.data(), count);
      });
  return true;
}

void AddContentRoute(httplib::Server& http, Backend& backend, const ContentFolder& content) {
  http.Get(R"(/content/(.+))",
           [&backend, &content](const httplib::Request& request, httplib::Response& response) {
             const std::string path = request.matches[1];
             // Taken before the file is looked up, so a request for a missing file uses up a count
             // too.
             const auto fault =
                 backend.Settings().testMode ? backend.Faults().TakeContent(path) : std::nullopt;
             if (fault && fault->mode == ContentFaultMode::Fail) {
               response.status = 500;
               return;
             }
             // Blocks this worker until the delay passes or Clear is called; the download then
             // goes on as usual.
             if (fault && fault->mode == ContentFaultMode::Delay)
               backend.Faults().HoldFor(fault->delay);
             const auto file = content.Resolve(path);
             if (!file) {
               response.status = 404;
               return;
             }
             const bool truncated = fault && fault->mode == ContentFaultMode::Truncate;
             // Reached when the file was resolved but cannot be measured or opened, for example
             // because it has just been removed.
             if (!SendFile(response, *file, truncated)) response.status = 404;
           });
}

}  // namespace

// Call this before the server starts listening, since the library does not guard its handler lists
// against requests being served.
void AddRoutes(httplib::Server& http, Backend& backend, const ContentFolder& content) {
  // The library checks a declared length against this limit, while ReadBody counts the bytes that
  // arrive and so covers chunked bodies as well.
  http.set_payload_max_length(backend.Settings().maxBodyBytes);
  AddAuthRoutes(http, backend);
  AddCallRoutes(http, backend);
  AddServiceRoutes(http, backend);
  AddContentRoute(http, backend, content);
}

}  // namespace server
