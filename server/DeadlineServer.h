#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

// The HTTP server with one deadline for each request: its head and body must have arrived
// within `readLimit` of its first byte, or the connection is dropped. The library's own limit
// applies to each read alone, so a client sending a byte now and then would keep a worker for
// as long as it liked; a handler's own time is not counted.
class DeadlineServer : public httplib::Server {
 public:
  explicit DeadlineServer(std::chrono::milliseconds readLimit) : m_ReadLimit(readLimit) {}

  // From a handler: the connection closes once the reply is written (a refused body may
  // still be arriving).
  static void CloseAfterReply();

  // After binding: lets the system queue as many connections as it allows, where the
  // library's queue of five turns a burst of clients into one-second connect retries.
  void WidenBacklog();

 private:
  bool process_and_close_socket(socket_t socket) override;
  // Waits for the next request of a kept-alive connection, as long as the server runs.
  bool AwaitRequest(class DeadlineStream& stream) const;

  const std::chrono::milliseconds m_ReadLimit;
};

}  // namespace server
