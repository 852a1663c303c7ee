#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/Json.h"
#include "server/UserLocks.h"

namespace server {

class Database;

// The user documents, one per account, stored as JSON text.
class DocumentStore {
 public:
  struct Record {
    Json body = Json::object();
    // Local day of the last connection; none before the first one (or since a drop).
    std::optional<std::int64_t> connectDay;
  };

  struct Limits {
    std::size_t maxBytes = 0;
    std::size_t maxMembers = 0;
  };

  DocumentStore(Database& db, Limits limits) : m_Db(db), m_Limits(limits) {}

  // Reads, changes and stores the user's document in one transaction under the user's write
  // lock, so concurrent changes of one user never lose each other. A change that leaves the
  // document beyond the limits is rolled back whole (with whatever else the transaction
  // wrote) and false is returned.
  bool Update(const std::string& userId, const std::function<void(Record&)>& change);

  std::optional<Record> Read(const std::string& userId);

 private:
  std::optional<Record> Load(const std::string& userId);
  void Store(const std::string& userId, const Record& record);

  Database& m_Db;
  const Limits m_Limits;
  UserLocks m_Locks;
};

}  // namespace server
