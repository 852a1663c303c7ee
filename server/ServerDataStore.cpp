/*
 * Keeps the server data document as one JSON text row, and the design tables as one row per
 * version and name. Changes to the document read it whole, edit it in memory and write it back, so
 * the load and the store belong in one transaction. `Load` and `Store` open none and take no lock
 * themselves; their callers do.
 */
#include "server/ServerDataStore.h"

#include <stdexcept>

#include "server/Database.h"

namespace server {
namespace {

constexpr const char* kDocumentName = "server_data";
// Must exceed what uploads may reach: a node 32 levels deep lies two levels lower inside the
// document, at 34.
constexpr int kStoredDepthLimit = 512;

Json EmptyServerData() {
  return Json{{"PLATFORM", Json::object()}, {"NOTICE", Json::object()}};
}

}  // namespace

void ServerDataStore::Seed(const Json& document) {
  m_Db.Transaction([&] {
    auto select = m_Db.Prepare("SELECT 1 FROM server_data WHERE name = ?1");
    select.Bind(1, kDocumentName);
    if (!select.Step()) Store(document);
  });
}

Json ServerDataStore::Document() {
  auto lock = m_Db.Lock();
  return Load();
}

void ServerDataStore::ReplacePlatform(const std::string& platform, const Json& node) {
  m_Db.Transaction([&] {
    Json document = Load();
    // Indexing a missing member creates it as null, so this test covers both a missing `PLATFORM`
    // and one of the wrong type.
    if (!document["PLATFORM"].is_object()) document["PLATFORM"] = Json::object();
    document["PLATFORM"][platform] = node;
    Store(document);
  });
}

void ServerDataStore::StoreTables(std::int64_t serverVersion,
                                  const std::map<std::string, std::string>& tables) {
  // One transaction for the whole set, so a failure partway leaves no mix of old and new tables.
  m_Db.Transaction([&] {
    for (const auto& [name, body] : tables) {
      m_Db.Prepare(
              "INSERT INTO server_tables (server_version, name, body) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (server_version, name) DO UPDATE SET body = excluded.body")
          .Bind(1, serverVersion)
          .Bind(2, name)
          .Bind(3, body)
          .Run();
    }
  });
}

std::vector<std::string> ServerDataStore::TableNames(std::int64_t serverVersion) {
  auto lock = m_Db.Lock();
  return m_Db.Prepare("SELECT name FROM server_tables WHERE server_version = ?1 ORDER BY name")
      .Bind(1, serverVersion)
      .FirstColumnTexts();
}

Json ServerDataStore::Load() {
  auto select = m_Db.Prepare("SELECT body FROM server_data WHERE name = ?1");
  select.Bind(1, kDocumentName);
  if (!select.Step()) return EmptyServerData();
  auto document = ParseLimitedJson(select.Text(0), kStoredDepthLimit);
  // Throws instead of falling back to an empty document, which the next platform upload would
  // write over the stored one.
  if (!document || !document->is_object())
    throw std::runtime_error("stored server data is damaged");
  return *document;
}

void ServerDataStore::Store(const Json& document) {
  m_Db.Prepare(
          "INSERT INTO server_data (name, body) VALUES (?1, ?2) "
          "ON CONFLICT (name) DO UPDATE SET body = excluded.body")
      .Bind(1, kDocumentName)
      .Bind(2, DumpJson(document))
      .Run();
}

}  // namespace server
