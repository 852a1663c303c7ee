/*
 * Brings a new or older database to the table layout the server uses. Existing tables are skipped,
 * so stored rows survive a repeated run, but a column added to a CREATE statement does not reach
 * an older table and needs its own step after the script, as `used_ms` has.
 */
#include "server/Schema.h"

#include "server/Database.h"

namespace server {

void CreateSchema(Database& db) {
  auto lock = db.Lock();
  db.Execute(R"sql(
    CREATE TABLE IF NOT EXISTS accounts (
      user_id TEXT PRIMARY KEY, created_ms INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS provider_links (
      provider TEXT NOT NULL, subject TEXT NOT NULL, user_id TEXT NOT NULL,
      PRIMARY KEY (provider, subject));
    CREATE TABLE IF NOT EXISTS sessions (
      token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, created_ms INTEGER NOT NULL,
      used_ms INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (
      user_id TEXT PRIMARY KEY, body TEXT NOT NULL, connect_day INTEGER);
    CREATE TABLE IF NOT EXISTS server_data (
      name TEXT PRIMARY KEY, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS server_tables (
      server_version INTEGER NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL,
      PRIMARY KEY (server_version, name));
    CREATE TABLE IF NOT EXISTS events (
      id INTEGER PRIMARY KEY AUTOINCREMENT, installation TEXT NOT NULL, user_id TEXT NOT NULL,
      name TEXT NOT NULL, params TEXT NOT NULL, at_ms INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS topics (
      installation TEXT NOT NULL, topic TEXT NOT NULL, PRIMARY KEY (installation, topic));
    CREATE TABLE IF NOT EXISTS change_sequences (
      session TEXT PRIMARY KEY, writer TEXT NOT NULL, last_sequence INTEGER NOT NULL);
  )sql");
  // Databases made before sessions expired: their sessions count as used when made.
  if (db.Prepare("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'used_ms'").Step()) {
    // Taken for fresh and already upgraded tables alike, so the update below cannot reset later
    // use times.
    return;
  }
  // SQLite adds a NOT NULL column only with a non-null default; left at 0, these sessions would
  // look unused since 1970.
  db.Execute("ALTER TABLE sessions ADD COLUMN used_ms INTEGER NOT NULL DEFAULT 0");
  db.Execute("UPDATE sessions SET used_ms = created_ms");
}

}  // namespace server
