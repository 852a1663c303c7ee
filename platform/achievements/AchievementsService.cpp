/*
 * Holds achievements in memory and answers loads and reports from a single worker thread. A call
 * is logged on the caller's thread, then its task is posted. The task reads or updates the state
 * under the mutex, lets go of it and runs the callback on the worker. Sign-in is checked when the
 * task runs, not when the call is made.
 */
#include "platform/achievements/AchievementsService.h"

#include <algorithm>

#include "platform/signin/LocalPlayer.h"

namespace platform {

AchievementsService& AchievementsService::Shared() {
  static AchievementsService service;
  return service;
}

// A signed-out player gets an empty list, which the callback cannot tell from a player with no
// achievements.
void AchievementsService::LoadAchievements(
    std::function<void(std::vector<AchievementState>)> done) {
  m_Log.Record("LoadAchievements");
  m_Workers.Post([this, done = std::move(done)] {
    std::vector<AchievementState> loaded;
    if (LocalPlayer::Shared().IsAuthenticated()) {
      std::lock_guard lock(m_Mutex);
      loaded = m_Achievements;
    }
    if (done) done(std::move(loaded));
  });
}

void AchievementsService::ReportProgress(const std::string& id, double percent,
                                         std::function<void(bool)> done) {
  m_Log.Record("ReportProgress " + id + " " + std::to_string(static_cast<int>(percent)));
  m_Workers.Post([this, id, percent, done = std::move(done)] {
    bool reported = false;
    {
      std::lock_guard lock(m_Mutex);
      auto found = std::find_if(m_Achievements.begin(), m_Achievements.end(),
                                [&id](const AchievementState& a) { return a.id == id; });
      // An unknown id fails the report just as a signed-out player does; no achievement is created
      // for it.
      reported = m_ReportSucceeds && LocalPlayer::Shared().IsAuthenticated() &&
                 found != m_Achievements.end();
      if (reported) {
        // Progress does not go down: a report of 40 on an achievement at 60 leaves 60 and still
        // succeeds.
        found->percentCompleted = std::max(found->percentCompleted, percent);
        found->completed = found->percentCompleted >= 100.0;
      }
    }
    // Called after the lock is released, so the callback can use the service again without
    // blocking on the non-recursive mutex.
    if (done) done(reported);
  });
}

// The score is kept in the call log alone, and the board name is not checked.
void AchievementsService::ReportScore(int64_t score, const std::string& board,
                                      std::function<void(bool)> done) {
  m_Log.Record("ReportScore " + board + " " + std::to_string(score));
  m_Workers.Post([this, done = std::move(done)] {
    bool reported = false;
    {
      std::lock_guard lock(m_Mutex);
      reported = m_ReportSucceeds && LocalPlayer::Shared().IsAuthenticated();
    }
    if (done) done(reported);
  });
}

void AchievementsService::ShowAchievementsUI() {
  m_Log.Record("ShowAchievementsUI");
}

void AchievementsService::ShowLeaderboardUI() {
  m_Log.Record("ShowLeaderboardUI");
}

void AchievementsService::SetAchievements(std::vector<AchievementState> achievements) {
  std::lock_guard lock(m_Mutex);
  m_Achievements = std::move(achievements);
}

std::vector<AchievementState> AchievementsService::Achievements() const {
  std::lock_guard lock(m_Mutex);
  return m_Achievements;
}

void AchievementsService::SetReportSucceeds(bool succeeds) {
  std::lock_guard lock(m_Mutex);
  m_ReportSucceeds = succeeds;
}

void AchievementsService::ResetForTests() {
  // Waits before taking the lock, since pending tasks need the same mutex to finish; waiting also
  // keeps them from changing the state after it is cleared.
  WaitForPending();
  std::lock_guard lock(m_Mutex);
  m_Achievements.clear();
  m_ReportSucceeds = true;
  m_Log.Clear();
}

}  // namespace platform
