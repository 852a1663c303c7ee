#pragma once

#include <memory>
#include <string>

namespace server {
class EmbeddedBackend;
}

// What the game needs around its one scene before the start-up object runs: the stored
// settings, the sound device and the cloud backend (the local one started in this
// process unless SHELTER_BACKEND names another address). Lives for the whole run.
class GameServices {
 public:
  GameServices();
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // False (with the reason in error) when the local backend cannot start.
  bool Start(std::string& error);

 private:
  std::unique_ptr<server::EmbeddedBackend> m_Backend;
};
