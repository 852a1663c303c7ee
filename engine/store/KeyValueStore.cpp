/*
 * Keeps all entries in a map and touches SQLite only to fill it at open and to write the
 * differences at save. Setters and DeleteKey change m_Values and note the key in m_Changed, while
 * DeleteAll drops those notes and raises m_ClearAll. Save runs WriteChanges inside a transaction
 * and clears the marks only after the commit. Open calls Load before it hands out a store, so the
 * table exists before any write.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& SharedStorage() {
  static std::unique_ptr<KeyValueStore> shared;
  return shared;
}

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves null, which callers test through operator bool and which
    // sqlite3_finalize accepts.
    if (sqlite3_prepare_v2(db, sql, -1, &m_Statement, nullptr) != SQLITE_OK) m_Statement = nullptr;
  }
  ~Statement() { sqlite3_finalize(m_Statement); }
  // A copy would finalise the same handle twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return m_Statement != nullptr; }
  sqlite3_stmt* get() const { return m_Statement; }
  void BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the text need not outlive this call. The
    // explicit length is needed because a string_view may lack a terminating zero.
    sqlite3_bind_text(m_Statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }
  int Step() { return sqlite3_step(m_Statement); }
  void Reset() {
    sqlite3_reset(m_Statement);
    // sqlite3_reset alone keeps the old bindings.
    sqlite3_clear_bindings(m_Statement);
  }

 private:
  sqlite3_stmt* m_Statement = nullptr;
};

bool Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  Log::Error(std::string("key-value store: ") + (error ? error : "failed") + " in " + sql);
  // The message is allocated by SQLite and must be released with its own function, which accepts
  // null.
  sqlite3_free(error);
  return false;
}

// The value column has no declared type, so SQLite stores integers, floats and text as bound. Load
// depends on this to restore the type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

}  // namespace

KeyValueStore::KeyValueStore(sqlite3* db) : m_Db(db) {}

KeyValueStore::~KeyValueStore() {
  // Must come before the close. The result is dropped, as a destructor cannot return it.
  Save();
  sqlite3_close(m_Db);
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out the connection's own lock, so two threads must not use a store at the same
  // time.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    Log::Error("key-value store: cannot open " + file.string() + ": " + sqlite3_errmsg(db));
    // A failed open can still yield a handle that needs closing, and its error message has to be
    // read first.
    sqlite3_close(db);
    return nullptr;
  }
  // The store owns the handle from here on, so the return after a failed Load closes it. Nothing
  // is marked as changed by then, and the destructor's Save writes nothing.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(db));
  if (!store->Load()) {
    Log::Error("key-value store: " + file.string() + " is not a readable store");
    return nullptr;
  }
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  return Open(":memory:");
}

KeyValueStore& KeyValueStore::Shared() {
  auto& shared = SharedStorage();
  if (!shared) shared = OpenInMemory();
  return *shared;
}

bool KeyValueStore::OpenShared(std::string_view fileName) {
  auto path = Files::Resolve(fileName);
  // SQLite creates a missing file but not a missing folder, so the folder comes before Open.
  if (!path || !Files::CreateFolder("")) return false;
  auto store = Open(*path);
  if (!store) return false;
  SetShared(std::move(store));
  return true;
}

void KeyValueStore::SetShared(std::unique_ptr<KeyValueStore> store) {
  // The replaced store saves its pending changes as it is destroyed, and references to it become
  // invalid.
  SharedStorage() = std::move(store);
}

bool KeyValueStore::Load() {
  if (!Execute(m_Db, kCreateTable)) return false;
  Statement select(m_Db, "SELECT key, value FROM entries");
  if (!select) return false;
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)));
    // The stored type selects the variant's member. Values go straight into m_Values and not
    // through Set, which would mark every loaded key as changed.
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER:
        m_Values[key] = static_cast<int32_t>(sqlite3_column_int64(select.get(), 1));
        break;
      case SQLITE_FLOAT:
        m_Values[key] = static_cast<float>(sqlite3_column_double(select.get(), 1));
        break;
      default:
        m_Values[key] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                        static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)));
    }
  }
  // The loop also ends on an error, such as a damaged file; only SQLITE_DONE means that all rows
  // were read.
  return step == SQLITE_DONE;
}

template <typename T>
T KeyValueStore::Get(std::string_view key, T defaultValue) const {
  auto it = m_Values.find(key);
  if (it == m_Values.end()) return defaultValue;
  // get_if gives null for another type: after SetInt("n", 3), GetFloat("n", 0.5f) answers 0.5 and
  // not 3.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}
int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
  return Get(key, defaultValue);
}
float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get(key, defaultValue);
}

void KeyValueStore::Set(std::string_view key, Value value) {
  m_Values.insert_or_assign(std::string(key), std::move(value));
  // Only the key is noted, so ten sets of one key lead to a single write of the last value.
  m_Changed.emplace(key);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}
void KeyValueStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return m_Values.count(key) != 0;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (auto it = m_Values.find(key); it != m_Values.end()) m_Values.erase(it);
  // WriteChanges takes a noted key that is absent from m_Values as a deletion.
  m_Changed.emplace(key);
}

void KeyValueStore::DeleteAll() {
  m_Values.clear();
  // Emptying the table covers the earlier changes. Keys set after this are noted anew and written
  // after the DELETE.
  m_Changed.clear();
  m_ClearAll = true;
}

bool KeyValueStore::Save() {
  if (!m_ClearAll && m_Changed.empty()) return true;
  // IMMEDIATE takes the write lock at once, so a locked database fails here, before any row is
  // written.
  if (!Execute(m_Db, "BEGIN IMMEDIATE")) return false;
  if (!WriteChanges()) {
    Execute(m_Db, "ROLLBACK");
    return false;
  }
  if (!Execute(m_Db, "COMMIT")) {
    // A failed commit can leave the transaction open, which would make the next BEGIN fail.
    Execute(m_Db, "ROLLBACK");
    return false;
  }
  m_Changed.clear();
  m_ClearAll = false;
  return true;
}

bool KeyValueStore::WriteChanges() {
  if (m_ClearAll && !Execute(m_Db, "DELETE FROM entries")) return false;
  Statement upsert(m_Db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
  Statement erase(m_Db, "DELETE FROM entries WHERE key = ?1");
  if (!upsert || !erase) return false;
  for (const std::string& key : m_Changed) {
    auto it = m_Values.find(key);
    Statement& statement = it == m_Values.end() ? erase : upsert;
    statement.BindText(1, key);
    if (it != m_Values.end()) {
      sqlite3_stmt* s = upsert.get();
      std::visit(
          [s](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Each type is bound as its own SQLite type for Load to recognise; float takes the
            // last branch.
            if constexpr (std::is_same_v<T, std::string>) {
              sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()),
                                SQLITE_TRANSIENT);
            } else if constexpr (std::is_same_v<T, int32_t>) {
              sqlite3_bind_int(s, 2, value);
            } else {
              sqlite3_bind_double(s, 2, value);
            }
          },
          it->second);
    }
    int step = statement.Step();
    // A stepped statement must be reset before the next key can be bound, so the result is kept
    // aside.
    statement.Reset();
    if (step != SQLITE_DONE) {
      Log::Error(std::string("key-value store: write failed: ") + sqlite3_errmsg(m_Db));
      return false;
    }
  }
  return true;
}

}  // namespace engine
