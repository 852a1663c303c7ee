/*
 * Checks when sign-in sessions end, using a clock that the test moves by hand. ReloadStatus makes
 * a call that needs a live session and also counts as a use of it, so it extends a session as well
 * as testing it. The second test builds a database with an older sessions table and starts the
 * backend on it.
 */
#include <atomic>

#include "server/Crypto.h"
#include "server/Database.h"
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

// The backend with a clock the test moves and a 30-day idle limit, on a database file.
class SessionExpiryTest : public BackendFixture {
 protected:
  static constexpr std::int64_t kIdleLimitMs = 30 * kDayMs;

  // The base class has to set up first: the temporary folder and the backend come from it, and
  // Restart then replaces the settings.
  void SetUp() override {
    BackendFixture::SetUp();
    Restart(ExpirySettings());
  }
  ServerSettings ExpirySettings() {
    ServerSettings settings = Settings();
    settings.databasePath = (m_Temp.Path() / "backend.db").string();
    // The backend reads the time through this function while the test changes it, which is why
    // m_Now is atomic.
    settings.clock = [this] { return m_Now.load(); };
    settings.sessionIdleLimit = std::chrono::milliseconds(kIdleLimitMs);
    return settings;
  }
  int ReloadStatus(const Account& account) {
    return Post("/auth/reload", Json::object(), account.token)->status;
  }

  std::atomic<std::int64_t> m_Now{kLocalMidnight + kDayMs / 2};
};

TEST_F(SessionExpiryTest, ASessionInUseLastsAndAnUnusedOneEnds) {
  const Account used = Guest();
  const Account idle = Guest();
  for (int step = 0; step < 3; ++step) {
    // Each step is 29 days, one less than the limit. After three steps the used session was last
    // used just now, but the idle one 87 days ago.
    m_Now += kIdleLimitMs - kDayMs;
    EXPECT_EQ(ReloadStatus(used), 200) << "each use keeps it for another idle limit";
  }
  EXPECT_EQ(ReloadStatus(idle), 401);
  // Going back 90 days puts the clock three days before the sessions were made. The idle session
  // must still be refused, so its end has to be permanent and not worked out afresh from the time.
  m_Now -= 3 * kIdleLimitMs;
  EXPECT_EQ(ReloadStatus(idle), 401) << "a clock set back does not bring it back";
  Json result;
  EXPECT_EQ(Call("get_server_data", Json::object(), idle.token, result), 200) << "public";
}

// Sessions of a database made before sessions expired count as used when they were made.
TEST_F(SessionExpiryTest, SessionsOfAnOlderDatabaseKeepWorking) {
  m_Backend.Stop();
  const std::string path = (m_Temp.Path() / "older.db").string();
  {
    // The inner block closes this database before the backend opens the same file.
    Database older(path);
    auto lock = older.Lock();
    // The older table has only created_ms and no time of last use, so the backend must fill that
    // in when it starts.
    older.Execute(
        "DROP TABLE IF EXISTS sessions; CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, "
        "user_id TEXT NOT NULL, created_ms INTEGER NOT NULL)");
    older.Prepare("INSERT INTO sessions VALUES (?1, 'u1', ?2)")
        .Bind(1, Sha256Hex("kept-token"))
        .Bind(2, m_Now.load())
        .Run();
  }
  ServerSettings settings = ExpirySettings();
  settings.databasePath = path;
  Restart(settings);
  EXPECT_EQ(ReloadStatus({"kept-token", "u1"}), 200);
  // One millisecond past the limit, counted from the reload just above, which happened at the
  // creation time.
  m_Now += kIdleLimitMs + 1;
  EXPECT_EQ(ReloadStatus({"kept-token", "u1"}), 401);
}

}  // namespace
}  // namespace server
