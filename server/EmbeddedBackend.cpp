#include "server/EmbeddedBackend.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "server/Backend.h"
#include "server/ContentFolder.h"
#include "server/DeadlineServer.h"
#include "server/HttpRoutes.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kRequestsPerConnection = 1000;

// The library's default also sets SO_REUSEPORT, which lets a second server share a port that
// is taken; only SO_REUSEADDR is kept, so a restart can bind while old connections linger.
void ReuseAddressOnly(socket_t socket) {
  int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct EmbeddedBackend::Running {
  explicit Running(const ServerSettings& settings)
      : backend(settings), content(settings.contentFolder), http(settings.requestReadLimit) {}

  Backend backend;
  ContentFolder content;
  DeadlineServer http;
  std::thread listener;
  int port = 0;
};

EmbeddedBackend::EmbeddedBackend() = default;

EmbeddedBackend::~EmbeddedBackend() {
  Stop();
}

bool EmbeddedBackend::Start(const ServerSettings& settings, std::string& error) {
  if (m_Running) {
    error = "already running";
    return false;
  }
  std::unique_ptr<Running> running;
  try {
    running = std::make_unique<Running>(settings);
  } catch (const std::exception& fault) {
    error = fault.what();
    return false;
  }
  AddRoutes(running->http, running->backend, running->content);
  running->http.new_task_queue = [workers = std::max<std::size_t>(settings.workerThreads, 1)] {
    return new httplib::ThreadPool(workers);
  };
  running->http.set_keep_alive_timeout(1);
  // The library closes a kept-alive connection after five requests; reconnecting costs a
  // busy client a connection set-up and a fresh wait for a worker every fifth call.
  running->http.set_keep_alive_max_count(kRequestsPerConnection);
  // Replies on kept-alive connections are small; without this they wait for the delayed ACK.
  running->http.set_tcp_nodelay(true);
  running->http.set_socket_options(ReuseAddressOnly);
  running->port = settings.port == 0
                      ? running->http.bind_to_any_port(kLoopback)
                      : (running->http.bind_to_port(kLoopback, settings.port) ? settings.port : -1);
  if (running->port <= 0) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(settings.port);
    return false;
  }
  running->http.WidenBacklog();
  running->backend.SetContentAddress("http://" + std::string(kLoopback) + ":" +
                                     std::to_string(running->port) + "/content/");
  running->listener = std::thread([server = &running->http] { server->listen_after_bind(); });
  // Stop is only heard once the accept loop runs, so wait for it before handing out control.
  while (!running->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m_Running = std::move(running);
  return true;
}

void EmbeddedBackend::Stop() {
  if (!m_Running) return;
  m_Running->backend.Faults().Clear();
  m_Running->http.stop();
  m_Running->listener.join();
  m_Running.reset();
}

bool EmbeddedBackend::IsRunning() const {
  return m_Running != nullptr;
}

int EmbeddedBackend::Port() const {
  return m_Running ? m_Running->port : 0;
}

std::string EmbeddedBackend::Address() const {
  return m_Running ? "http://" + std::string(kLoopback) + ":" + std::to_string(m_Running->port)
                   : std::string();
}

std::string EmbeddedBackend::ContentAddress() const {
  return m_Running ? Address() + "/content/" : std::string();
}

Backend& EmbeddedBackend::Service() {
  if (!m_Running) throw std::logic_error("the embedded backend is not running");
  return m_Running->backend;
}

}  // namespace server
