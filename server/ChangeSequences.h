#pragma once

#include <cstdint>
#include <string>

namespace server {

class Database;

// Orders the change packets of one session. Each client run (a writer) numbers its changes
// 1, 2, 3 ... and keeps the number of a change through its retries; a packet applies only when
// its number is newer than the last one applied, so an attempt that arrives late can never
// undo a newer change, and a repeat is acknowledged without being applied twice.
// The rows go with their session (AccountStore). Fetching the
// user document makes the caller the session's writer, so a packet still on its way from an
// earlier run is stale from then on. Every method runs inside the caller's transaction.
class ChangeSequences {
 public:
  // Stale: a repeat, an attempt older than the last change applied, or another writer's.
  enum class Verdict { Apply, Stale };

  explicit ChangeSequences(Database& db) : m_Db(db) {}

  // The writer fetched the document: it numbers the session's changes from now on.
  void TakeOver(const std::string& session, const std::string& writer);
  // Whether change `sequence` of `writer` applies; when it does it becomes the last one.
  Verdict Claim(const std::string& session, const std::string& writer, std::int64_t sequence);

 private:
  Database& m_Db;
};

}  // namespace server
