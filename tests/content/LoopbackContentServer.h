/*
 * Gives tests a real HTTP server inside their own process. The constructor returns only once the
 * server is running, so Address() can be used at once, and the destructor stops it and joins its
 * thread. Requests are handled off the test's thread while the test sets faults and reads the log,
 * so one mutex guards both. Serve holds it just long enough to log the path and copy the fault.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// Serves a folder over HTTP on 127.0.0.1 at a free port, logs every request path and
// can fail chosen paths: an error status, a body cut short of its Content-Length, or
// bytes changed on the way.
class LoopbackContentServer {
 public:
  enum class Fault { ServerError, Truncate, Corrupt };

  explicit LoopbackContentServer(std::filesystem::path root) : m_Root(std::move(root)) {
    // The capture leaves out the leading slash, so logged paths and fault keys have the form
    // "AOS/1/scripts".
    m_Server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request.matches[1], response);
    });
    // Bound before the thread starts, so m_Port is set before anything can ask for the address.
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackContentServer() {
    m_Server.stop();
    m_Thread.join();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }
  void SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(m_Mutex);
    m_Faults[path] = fault;
  }
  std::vector<std::string> Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
  }
  void ClearRequests() {
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
  }

 private:
  void Serve(const std::string& path, httplib::Response& response) {
    std::optional<Fault> fault;
    {
      std::lock_guard lock(m_Mutex);
      // Logged ahead of every check, so refused and missing paths count as requests too.
      m_Requests.push_back(path);
      if (auto it = m_Faults.find(path); it != m_Faults.end()) fault = it->second;
    }
    std::ifstream in(m_Root / path, std::ios::binary);
    if (path.find("..") != std::string::npos || !in || fault == Fault::ServerError) {
      // A file that cannot be opened gives 404 even when a ServerError fault is set for it.
      response.status = in ? 500 : 404;
      return;
    }
    // Shared because the content provider below is called after Serve has returned and still needs
    // the bytes.
    auto body = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>());
    // Changes the middle byte and keeps the length, so the transfer looks complete and only the
    // content is wrong. An empty body has no byte to change.
    if (fault == Fault::Corrupt && !body->empty()) (*body)[body->size() / 2] ^= 0x5a;
    if (fault != Fault::Truncate) {
      response.set_content(*body, "application/octet-stream");
      return;
    }
    // Announces the whole length, sends half, then drops the connection.
    response.set_content_provider(body->size(), "application/octet-stream",
                                  [body](size_t offset, size_t, httplib::DataSink& sink) {
                                    // For a body of 10 bytes the first call, at offset 0, sends 5;
                                    // the next comes with offset 5, and returning false ends the
                                    // transfer short of the announced 10.
                                    if (offset > 0) return false;
                                    sink.write(body->data(), body->size() / 2);
                                    return true;
                                  });
  }

  std::filesystem::path m_Root;
  httplib::Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
  mutable std::mutex m_Mutex;
  std::map<std::string, Fault> m_Faults;
  std::vector<std::string> m_Requests;
};

}  // namespace test
