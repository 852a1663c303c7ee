#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/Json.h"

namespace server {

class Database;

// The server data document (platform versions, store address, bundle versions, notices) and
// the design tables the upload tools send, kept in the database.
class ServerDataStore {
 public:
  explicit ServerDataStore(Database& db) : m_Db(db) {}

  // Stores `document` unless the database already holds one, so uploads survive a restart
  // of a server that keeps its database in a file.
  void Seed(const Json& document);

  Json Document();
  // Replaces one platform node ("AOS" or "IOS") of the document's `PLATFORM`.
  void ReplacePlatform(const std::string& platform, const Json& node);

  void StoreTables(std::int64_t serverVersion, const std::map<std::string, std::string>& tables);
  std::vector<std::string> TableNames(std::int64_t serverVersion);

 private:
  Json Load();
  void Store(const Json& document);

  Database& m_Db;
};

}  // namespace server
