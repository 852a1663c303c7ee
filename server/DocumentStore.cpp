#include "server/DocumentStore.h"

#include <stdexcept>

#include "server/Database.h"

namespace server {
namespace {

// Documents are written by this server only; a stored text that no longer parses is a fault.
constexpr int kStoredDepthLimit = 512;

// Thrown inside the transaction so that it rolls back; never leaves Update.
struct BeyondLimits {};

// Members of every object and elements of every array, nested ones included.
std::size_t CountMembers(const Json& json) {
  std::size_t count = 0;
  if (json.is_structured()) {
    for (const auto& child : json) count += 1 + CountMembers(child);
  }
  return count;
}

}  // namespace

bool DocumentStore::Update(const std::string& userId, const std::function<void(Record&)>& change) {
  UserLocks::Guard guard(m_Locks, userId);
  try {
    m_Db.Transaction([&] {
      Record record = Load(userId).value_or(Record{});
      change(record);
      Store(userId, record);
    });
  } catch (const BeyondLimits&) {
    return false;
  }
  return true;
}

std::optional<DocumentStore::Record> DocumentStore::Read(const std::string& userId) {
  auto lock = m_Db.Lock();
  return Load(userId);
}

std::optional<DocumentStore::Record> DocumentStore::Load(const std::string& userId) {
  auto select = m_Db.Prepare("SELECT body, connect_day FROM documents WHERE user_id = ?1");
  select.Bind(1, userId);
  if (!select.Step()) return std::nullopt;
  auto body = ParseLimitedJson(select.Text(0), kStoredDepthLimit);
  if (!body || !body->is_object()) throw std::runtime_error("stored document is damaged");
  return Record{std::move(*body), select.Integer(1)};
}

void DocumentStore::Store(const std::string& userId, const Record& record) {
  auto upsert = m_Db.Prepare(
      "INSERT INTO documents (user_id, body, connect_day) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (user_id) DO UPDATE SET body = excluded.body, connect_day = "
      "excluded.connect_day");
  const std::string body = DumpJson(record.body);
  if (body.size() > m_Limits.maxBytes || CountMembers(record.body) > m_Limits.maxMembers) {
    throw BeyondLimits{};
  }
  upsert.Bind(1, userId).Bind(2, body);
  if (record.connectDay) {
    upsert.Bind(3, *record.connectDay);
  } else {
    upsert.BindNull(3);
  }
  upsert.Run();
}

}  // namespace server
