/*
 * Wraps a SQLite connection and its prepared statements, turning error codes into exceptions. A
 * statement is prepared, bound, stepped and read in that order, and finalized by its destructor,
 * which must happen before the Database closes.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// The message is that of the connection's latest failed call, so call this before using the
// connection again.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

// Passes the length because a string_view need not end in a zero byte. When this throws, the
// destructor does not run, but SQLite has left no statement to free.
Database::Statement::Statement(sqlite3* db, std::string_view sql) : m_Db(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_Statement, nullptr) !=
      SQLITE_OK) {
    Fail(db, "prepare");
  }
}

Database::Statement::~Statement() {
  sqlite3_finalize(m_Statement);
}

// Parameters count from 1, unlike result columns, which count from 0. SQLITE_TRANSIENT makes
// SQLite copy the text, so the caller's buffer may go away before Step.
Database::Statement& Database::Statement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(m_Statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(m_Db, "bind");
  }
  return *this;
}

Database::Statement& Database::Statement::Bind(int index, std::int64_t number) {
  if (sqlite3_bind_int64(m_Statement, index, number) != SQLITE_OK) Fail(m_Db, "bind");
  return *this;
}

Database::Statement& Database::Statement::BindNull(int index) {
  if (sqlite3_bind_null(m_Statement, index) != SQLITE_OK) Fail(m_Db, "bind");
  return *this;
}

bool Database::Statement::Step() {
  const int status = sqlite3_step(m_Statement);
  if (status == SQLITE_ROW) return true;
  if (status == SQLITE_DONE) return false;
  Fail(m_Db, "step");
}

void Database::Statement::Run() {
  while (Step()) {
  }
}

// NULL reads as empty text. The byte count is asked for after the text, since fetching the text
// may convert the value.
std::string Database::Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(m_Statement, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column)));
}

std::vector<std::string> Database::Statement::FirstColumnTexts() {
  std::vector<std::string> texts;
  while (Step()) texts.push_back(Text(0));
  return texts;
}

// Keeps NULL apart from a stored 0.
std::optional<std::int64_t> Database::Statement::Integer(int column) const {
  if (sqlite3_column_type(m_Statement, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int64(m_Statement, column);
}

Database::Database(const std::string& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &m_Db, flags, nullptr) != SQLITE_OK) {
    const std::string message = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
    // SQLite usually hands out a handle even when opening fails, so it must be closed, after its
    // message is copied.
    sqlite3_close(m_Db);
    throw std::runtime_error("cannot open database " + path + ": " + message);
  }
  // Waits up to five seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(m_Db, 5000);
  if (path != ":memory:") {
    // A write-ahead log syncs once per checkpoint instead of on every commit; with NORMAL a
    // killed process loses no committed write (only a power cut may lose the last ones).
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
  }
}

Database::~Database() {
  sqlite3_close(m_Db);
}

void Database::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is SQLite's allocation: copy it, then free it, before throwing.
    const std::string message = error ? error : "unknown";
    sqlite3_free(error);
    throw std::runtime_error(std::string("execute: ") + message);
  }
}

}  // namespace server
