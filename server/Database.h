#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One SQLite connection shared by the request threads. Every use holds the connection's lock;
// values reach SQL only through bound parameters.
class Database {
 public:
  class Statement {
   public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);
    Statement& BindNull(int index);
    // True while a row is available.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    std::string Text(int column) const;
    std::optional<std::int64_t> Integer(int column) const;
    // Steps through the remaining rows, collecting the text of their first column.
    std::vector<std::string> FirstColumnTexts();

   private:
    sqlite3* m_Db;
    sqlite3_stmt* m_Statement = nullptr;
  };

  // ":memory:" keeps everything in memory. Throws std::runtime_error when it cannot be opened.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Holds the connection for a series of statements.
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_Mutex); }

  // Runs `work` between BEGIN and COMMIT with the connection held; an exception rolls back.
  template <class Work>
  auto Transaction(Work&& work) {
    auto lock = Lock();
    Execute("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        Execute("COMMIT");
      } else {
        auto result = work();
        Execute("COMMIT");
        return result;
      }
    } catch (...) {
      Execute("ROLLBACK");
      throw;
    }
  }

  Statement Prepare(std::string_view sql) { return Statement(m_Db, sql); }
  // Fixed SQL only (schema, transaction control); never text that came from a request.
  void Execute(const char* sql);

 private:
  sqlite3* m_Db = nullptr;
  std::mutex m_Mutex;
};

}  // namespace server
