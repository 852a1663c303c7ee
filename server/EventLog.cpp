/*
 * Keeps analytics events and topic subscriptions in two database tables. Each method holds the
 * database lock while its statement runs and its rows are read. Event params are stored as JSON
 * text and parsed again when listed.
 */
#include "server/EventLog.h"

#include "server/Database.h"

namespace server {
namespace {

// Deepest nesting accepted when stored params are parsed again.
constexpr int kStoredDepthLimit = 64;

}  // namespace

void EventLog::Append(const Event& event) {
  auto lock = m_Db.Lock();
  m_Db.Prepare(
          "INSERT INTO events (installation, user_id, name, params, at_ms) "
          "VALUES (?1, ?2, ?3, ?4, ?5)")
      .Bind(1, event.installation)
      .Bind(2, event.userId)
      .Bind(3, event.name)
      .Bind(4, DumpJson(event.params))
      .Bind(5, event.atMs)
      .Run();
}

// Lists the whole table in id order. Params that no longer parse become JSON null and an absent
// time becomes 0, so one odd row does not fail the listing.
std::vector<EventLog::Event> EventLog::Events() {
  auto lock = m_Db.Lock();
  auto select =
      m_Db.Prepare("SELECT installation, user_id, name, params, at_ms FROM events ORDER BY id");
  std::vector<Event> events;
  while (select.Step()) {
    events.push_back(Event{select.Text(0), select.Text(1), select.Text(2),
                           ParseLimitedJson(select.Text(3), kStoredDepthLimit).value_or(Json()),
                           select.Integer(4).value_or(0)});
  }
  return events;
}

void EventLog::Subscribe(const std::string& installation, const std::string& topic) {
  auto lock = m_Db.Lock();
  // OR IGNORE skips a row that would break a uniqueness rule of the table instead of raising an
  // error.
  m_Db.Prepare("INSERT OR IGNORE INTO topics (installation, topic) VALUES (?1, ?2)")
      .Bind(1, installation)
      .Bind(2, topic)
      .Run();
}

void EventLog::Unsubscribe(const std::string& installation, const std::string& topic) {
  auto lock = m_Db.Lock();
  // Removing a topic that is not there matches no row.
  m_Db.Prepare("DELETE FROM topics WHERE installation = ?1 AND topic = ?2")
      .Bind(1, installation)
      .Bind(2, topic)
      .Run();
}

std::vector<std::string> EventLog::Topics(const std::string& installation) {
  auto lock = m_Db.Lock();
  return m_Db.Prepare("SELECT topic FROM topics WHERE installation = ?1 ORDER BY topic")
      .Bind(1, installation)
      .FirstColumnTexts();
}

}  // namespace server
