/*
 * Serves each accepted connection in a loop of requests, reading through a buffer that enforces a
 * deadline per request. AwaitRequest waits for the first bytes, StartRequest then sets the
 * deadline, and the library parses and answers through the stream. The loop ends when the request
 * count runs out, no request comes, the server stops, the library or a handler asks to close, or a
 * read was cut off.
 */
#include "server/DeadlineServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWriteLimit{5000};
// How often a connection waiting for its next request looks whether the server stops.
constexpr std::chrono::milliseconds kStopCheck{100};

// Set by a handler on the thread that serves the connection; being thread-local, it does not touch
// connections on other threads.
thread_local bool t_CloseAfterReply = false;

bool Await(socket_t socket, short events, std::chrono::milliseconds wait) {
  pollfd entry{socket, events, 0};
  // Negative waits are raised to 0 because poll takes them as "wait forever". A hang-up also
  // counts as ready, so the following recv can report it.
  const int ready = poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
  return ready > 0;
}

// On failure `ip` and `port` keep their values. The numeric flags avoid a name lookup.
void Address(socket_t socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? getpeername(socket, raw, &length) : getsockname(socket, raw, &length)) != 0) return;
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                  NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host.data();
    port = std::atoi(service.data());
  }
}

}  // namespace

// A connection read through a buffer (the library reads request heads byte by byte), where
// every read of a request fails once the request's deadline has passed.
class DeadlineStream final : public httplib::Stream {
 public:
  explicit DeadlineStream(socket_t socket) : m_Socket(socket) {}

  void StartRequest(std::chrono::milliseconds limit) { m_Deadline = Clock::now() + limit; }
  bool HasBuffered() const { return m_Begin < m_End; }
  // The buffer is checked first: bytes already taken from the socket are invisible to poll, so a
  // request sent right behind another would otherwise seem not to have arrived.
  bool AwaitBytes(std::chrono::milliseconds wait) const {
    return HasBuffered() || Await(m_Socket, POLLIN, wait);
  }

  // A read was refused for the deadline: the connection is done.
  bool WasCutOff() const { return m_CutOff; }

  bool is_readable() const override { return !IsLate() && AwaitBytes(Left()); }
  bool is_writable() const override { return Await(m_Socket, POLLOUT, kWriteLimit); }

  // Serves from the buffer and calls recv only when it is empty, so 4096 one-byte reads may cost
  // one system call. The deadline holds for buffered bytes too. A return of 0 means the peer
  // closed.
  ssize_t read(char* target, size_t size) override {
    // Bytes that keep arriving do not move the deadline.
    m_CutOff = IsLate() || (!HasBuffered() && !Await(m_Socket, POLLIN, Left()));
    if (m_CutOff) return -1;
    if (!HasBuffered()) {
      const ssize_t received = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
      if (received <= 0) return received;
      m_Begin = 0;
      m_End = static_cast<std::size_t>(received);
    }
    const std::size_t count = std::min(size, m_End - m_Begin);
    std::memcpy(target, m_Buffer.data() + m_Begin, count);
    m_Begin += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* data, size_t size) override {
    if (!is_writable()) return -1;
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // could end the process. Fewer bytes than asked may be sent; the count is returned.
    return send(m_Socket, data, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(m_Socket, true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(m_Socket, false, ip, port);
  }
  socket_t socket() const override { return m_Socket; }

 private:
  bool IsLate() const { return Clock::now() >= m_Deadline; }
  // Negative once the deadline has passed, which Await treats as no wait.
  std::chrono::milliseconds Left() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_Deadline - Clock::now());
  }

  socket_t m_Socket;
  // Already expired at construction, so reads fail until StartRequest is called.
  Clock::time_point m_Deadline = Clock::now();
  std::array<char, 4096> m_Buffer{};
  std::size_t m_Begin = 0;
  std::size_t m_End = 0;
  bool m_CutOff = false;
};

void DeadlineServer::CloseAfterReply() {
  t_CloseAfterReply = true;
}

void DeadlineServer::WidenBacklog() {
  ::listen(svr_sock_, SOMAXCONN);
}

// Waits in slices of at most 100 ms so that a stop, seen as an invalid server socket, is noticed
// soon and not after the whole keep-alive time.
bool DeadlineServer::AwaitRequest(DeadlineStream& stream) const {
  const auto until = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
  while (svr_sock_ != INVALID_SOCKET) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return false;
    if (stream.AwaitBytes(std::min(left, kStopCheck))) return true;
  }
  return false;
}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
  int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // One stream lasts for the whole connection, since its buffer may already hold the start of the
  // next request.
  DeadlineStream stream(socket);
  bool keepOpen = true;
  for (std::size_t left = keep_alive_max_count_; keepOpen && left > 0 && AwaitRequest(stream);
       --left) {
    // Cleared for each request, because the thread may still carry the flag from an earlier
    // connection.
    t_CloseAfterReply = false;
    // The read limit starts once bytes are waiting, so idle time between requests does not count
    // against it.
    stream.StartRequest(m_ReadLimit);
    bool closed = false;
    // `left == 1` tells the library that this is the connection's last request.
    keepOpen = process_request(stream, left == 1, closed, nullptr) && !closed &&
               !t_CloseAfterReply && !stream.WasCutOff();
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return true;
}

}  // namespace server
