/*
 * Runs real requests against a local HTTP server and checks what goes over the wire and what comes
 * back. EchoServer listens on its own thread and keeps the last request, which the tests compare
 * with the expected method, headers and body. The download test also watches the data callback and
 * the finishing step that follows a transfer. Each test sends, polls IsDone and only then looks at
 * the results.
 */
#include "engine/http/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/ReadWholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

// Serves both as the server's record of a request and as the expected value in the test table.
struct Seen {
  std::string method;
  std::string contentType;
  std::string token;
  std::string body;
};

// Answers every path on 127.0.0.1 with "ok" and keeps what the last request carried.
class EchoServer {
 public:
  EchoServer() {
    // Runs on a server thread while Last is called from the test's thread, hence the lock in both.
    auto record = [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(m_Mutex);
      m_Seen = {request.method, request.get_header_value("Content-Type"),
                request.get_header_value("X-Token"), request.body};
      response.set_content("ok", "text/plain");
      // The body stays "ok" even for the 404, so only the status tells the two answers apart.
      if (request.path == "/gone") response.status = 404;
    };
    m_Server.Get("/.*", record);
    m_Server.Post("/.*", record);
    // The system picks a free port, so parallel runs do not collide. Binding before the thread
    // starts means m_Port is settled before Url can read it.
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~EchoServer() {
    // Stopping makes listen_after_bind return; without it the join would wait forever, and
    // destroying an unjoined thread ends the process.
    m_Server.stop();
    m_Thread.join();
  }
  std::string Url(const std::string& path = "/x") const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
  }
  Seen Last() {
    std::lock_guard lock(m_Mutex);
    return m_Seen;
  }

 private:
  httplib::Server m_Server;
  std::thread m_Thread;
  std::mutex m_Mutex;
  Seen m_Seen;
  int m_Port = 0;
};

void RunToEnd(engine::WebRequest& request) {
  ASSERT_TRUE(request.Send()) << request.Error();
  while (!request.IsDone()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(std::string(request.Bytes().begin(), request.Bytes().end()), "ok");
}

using Options = engine::WebRequest::Options;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The form is optional because no form and an empty form differ: std::nullopt with no body gives a
// GET, an empty list still gives a POST.
Options With(std::optional<Fields> form, std::string body, Fields headers) {
  Options options;
  options.formFields = std::move(form);
  options.jsonBody = std::move(body);
  options.headers = std::move(headers);
  return options;
}

struct MethodCase {
  const char* name;
  Options options;
  Seen expected;
};

TEST(WebRequestTest, TheFormOrBodyChoosesTheMethodAndEncoding) {
  EchoServer server;
  const Fields token{{"X-Token", "t1"}};
  const char* kForm = "application/x-www-form-urlencoded";
  // Names and values are escaped separately: "a b" and "1&2" become a%20b=1%262, so the ampersand
  // inside the value is not read as a separator between fields.
  const MethodCase cases[] = {
      {"nothing", With(std::nullopt, "", token), {"GET", "", "t1", ""}},
      {"a form of headers only", With(Fields{}, "", token), {"POST", kForm, "t1", ""}},
      {"form fields",
       With(Fields{{"a b", "1&2"}, {"c", "3"}}, "", {}),
       {"POST", kForm, "", "a%20b=1%262&c=3"}},
      {"a body",
       With(std::nullopt, R"({"k":1})", {}),
       {"POST", "application/json", "", R"({"k":1})"}},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied because the table is const and the address, with its port, is known only at run time.
    Options options = c.options;
    options.url = server.Url();
    engine::WebRequest request(std::move(options));
    RunToEnd(request);
    const Seen seen = server.Last();
    EXPECT_EQ(seen.method, c.expected.method);
    EXPECT_EQ(seen.contentType, c.expected.contentType);
    EXPECT_EQ(seen.token, c.expected.token);
    EXPECT_EQ(seen.body, c.expected.body);
  }
}

TEST(WebRequestTest, ADownloadIsWatchedAsItArrivesAndFinishedOnItsThread) {
  EchoServer server;
  test::TempFolder folder;
  struct Case {
    const char* label;
    std::string path;
    std::string finishError;    // what the finish answers
    std::string expectedError;  // the request's
    bool finishes;
  };
  const Case cases[] = {
      {"a download and its finish", "/x", "", "", true},
      {"a finish that fails", "/x", "not a bundle", "not a bundle", true},
      {"an HTTP error is not finished", "/gone", "", "HTTP 404", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Options options;
    options.url = server.Url(c.path);
    options.downloadFile = folder.Path() / "body";
    std::string seen;
    // Stays empty if the finish never runs, which differs from a file that was read as empty.
    std::optional<std::string> fileAtFinish;
    int finishes = 0;
    options.onData = [&seen](std::span<const uint8_t> bytes) {
      seen.append(bytes.begin(), bytes.end());
    };
    // Both callbacks refer to locals of this loop pass. Those are declared before the request, so
    // they outlive it, and the test reads them only after IsDone has answered true.
    options.afterTransfer = [&] {
      ++finishes;
      fileAtFinish = engine::ReadWholeTextFile(folder.Path() / "body");
      return c.finishError;
    };
    engine::WebRequest request(std::move(options));
    ASSERT_TRUE(request.Send()) << request.Error();
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request.Error(), c.expectedError);
    // The 404 turns into the request's error and the finish is skipped, while a finish that
    // answers text makes that text the error.
    EXPECT_EQ(finishes, c.finishes ? 1 : 0);
    if (c.finishes) {
      EXPECT_EQ(seen, "ok");
      EXPECT_EQ(fileAtFinish, "ok") << "the file is whole and closed when the finish runs";
    }
  }
}

}  // namespace
