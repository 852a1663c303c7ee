// shelter-server: the local backend and content server as a program of its own.
#include <csignal>
#include <iostream>

#include "server/EmbeddedBackend.h"

int main(int argc, char** argv) {
  std::string error;
  const auto settings = server::ParseServerArguments(argc, argv, error);
  if (!settings) {
    std::cerr << "shelter-server: " << error << "\n"
              << "usage: shelter-server [--database PATH] [--server-data FILE] [--content DIR]\n"
              << "                      [--secrets FILE] [--port N] [--test-mode]\n";
    return 2;
  }
  // Blocked before any thread starts, so every thread inherits the mask and the stop
  // signals reach only the sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::EmbeddedBackend backend;
  if (!backend.Start(*settings, error)) {
    std::cerr << "shelter-server: " << error << "\n";
    return 1;
  }
  std::cout << "listening on " << backend.Address() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  backend.Stop();
  return 0;
}
