#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

// Small typed settings kept in SQLite. Reads and writes go to memory; Save writes the
// pending changes to the file in one transaction (the destructor saves too). A value
// read as another type than it was written answers the default.
class KeyValueStore {
 public:
  // None when the file cannot be opened or is not a store (logged).
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> OpenInMemory();

  // The store the application opened at start (OpenShared); an in-memory one until then.
  static KeyValueStore& Shared();
  // Opens a file of the data folder as the shared store; false (shared store unchanged)
  // when it cannot be opened.
  static bool OpenShared(std::string_view fileName = "settings.sqlite");
  static void SetShared(std::unique_ptr<KeyValueStore> store);

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the pending changes; false (changes kept pending) when the write fails.
  bool Save();

 private:
  using Value = std::variant<std::string, int32_t, float>;

  explicit KeyValueStore(sqlite3* db);
  bool Load();
  bool WriteChanges();
  void Set(std::string_view key, Value value);
  template <typename T>
  T Get(std::string_view key, T defaultValue) const;

  sqlite3* m_Db;
  std::map<std::string, Value, std::less<>> m_Values;
  std::set<std::string, std::less<>> m_Changed;  // keys set or deleted since the last save
  bool m_ClearAll = false;                       // DeleteAll since the last save
};

}  // namespace engine
