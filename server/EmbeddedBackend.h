#pragma once

#include <memory>
#include <string>

#include "server/ServerSettings.h"

namespace server {

class Backend;

// The backend and content server running inside this process on 127.0.0.1, as the game starts
// it by default and as tests use it.
class EmbeddedBackend {
 public:
  EmbeddedBackend();
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  // Listens on the settings' port (0: a free one). False with `error` set when it cannot.
  bool Start(const ServerSettings& settings, std::string& error);
  // Lets held calls go and stops serving; safe to call twice.
  void Stop();

  bool IsRunning() const;
  int Port() const;
  // "http://127.0.0.1:<port>", the backend client's address.
  std::string Address() const;
  // Address() + "/content/", the content server's base address.
  std::string ContentAddress() const;

  // The running backend, for in-process inspection and fault injection; only while running.
  Backend& Service();

 private:
  struct Running;
  std::unique_ptr<Running> m_Running;
};

}  // namespace server
