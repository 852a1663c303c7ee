#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Json.h"

namespace server {

class Database;

// Analytics events and consent changes the clients send, and their messaging topics.
class EventLog {
 public:
  struct Event {
    std::string installation;
    std::string userId;
    std::string name;
    Json params;
    std::int64_t atMs = 0;
  };

  explicit EventLog(Database& db) : m_Db(db) {}

  void Append(const Event& event);
  std::vector<Event> Events();

  void Subscribe(const std::string& installation, const std::string& topic);
  void Unsubscribe(const std::string& installation, const std::string& topic);
  std::vector<std::string> Topics(const std::string& installation);

 private:
  Database& m_Db;
};

}  // namespace server
