/*
 * Keeps one row per session with its current writer and last applied number; TakeOver sets the
 * writer, and Claim tests and advances the number. Both need the caller's transaction, since Claim
 * reads before it writes.
 */
#include "server/ChangeSequences.h"

#include "server/Database.h"

namespace server {

// The CASE sees the row's old writer, because SQLite evaluates the right-hand sides before
// assigning.
void ChangeSequences::TakeOver(const std::string& session, const std::string& writer) {
  // The same writer fetching again keeps its count; a new one starts from nothing.
  m_Db.Prepare(
          "INSERT INTO change_sequences (session, writer, last_sequence) VALUES (?1, ?2, 0) "
          "ON CONFLICT (session) DO UPDATE SET writer = excluded.writer, last_sequence = "
          "CASE WHEN writer = excluded.writer THEN last_sequence ELSE 0 END")
      .Bind(1, session)
      .Bind(2, writer)
      .Run();
}

ChangeSequences::Verdict ChangeSequences::Claim(const std::string& session,
                                                const std::string& writer, std::int64_t sequence) {
  auto select =
      m_Db.Prepare("SELECT writer, last_sequence FROM change_sequences WHERE session = ?1");
  select.Bind(1, session);
  if (select.Step()) {
    // With 5 applied last, 4 and 5 are stale while 7 applies: gaps are allowed.
    if (select.Text(0) != writer || sequence <= select.Integer(1).value_or(0)) {
      return Verdict::Stale;
    }
  }
  m_Db.Prepare(
          "INSERT INTO change_sequences (session, writer, last_sequence) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (session) DO UPDATE SET last_sequence = excluded.last_sequence")
      .Bind(1, session)
      .Bind(2, writer)
      .Bind(3, sequence)
      .Run();
  return Verdict::Apply;
}

}  // namespace server
