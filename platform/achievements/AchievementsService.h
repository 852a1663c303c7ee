#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// One achievement as the service reports it for the local player.
struct AchievementState {
  std::string id;
  bool completed = false;
  double percentCompleted = 0.0;
};

// Stand-in of the engine's achievements and leaderboards service. The player signs in
// through LocalPlayer; loads and reports complete on a worker thread, as the phone's
// service does, and need a signed-in player. Progress at 100 percent unlocks.
class AchievementsService {
 public:
  static AchievementsService& Shared();

  void LoadAchievements(std::function<void(std::vector<AchievementState>)> done);
  void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done);
  void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done);
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  // Test controls: the achievements the service holds and whether reports succeed.
  void SetAchievements(std::vector<AchievementState> achievements);
  std::vector<AchievementState> Achievements() const;
  void SetReportSucceeds(bool succeeds);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  std::vector<AchievementState> m_Achievements;
  bool m_ReportSucceeds = true;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
