#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "framework/core/WorkerResult.h"
#include "services/achievements/BasedAchieveData.h"

namespace Quillmark {

// Achievements and leaderboards over the engine's achievements service. The game's keys map
// to the platform's identifiers by position; once the player declines the platform sign-in,
// reports stop until the next Initialization.
class AchievementManager : public SingletonGameObject<AchievementManager> {
 public:
  using ResultCallback = std::function<void(bool)>;

  // Only with both lists, of equal length: keeps them and signs the player in.
  void Initialization(std::optional<std::vector<std::string>> keys,
                      std::optional<std::vector<std::string>> achievementIds);
  void ShowAchievementUI();
  void ShowLeaderboardUI();
  // Unlocks the achievement of the game's key; the callback receives the service's answer.
  void ReportProgress(const std::string& key, ResultCallback callback);
  template <engine::NamedEnum E>
  void ReportProgress(E key, ResultCallback callback) {
    ReportProgress(std::string(engine::EnumName(key)), std::move(callback));
  }
  void ReportProgressWithOutData(const std::string& achievementId);
  void ReportScore(int64_t score, const std::string& board, ResultCallback callback);

  void DisposeObject() override;

  const std::vector<BasedAchieveData>& ListOfAchievement() const { return m_ListOfAchievement; }
  bool IsCancelAuthenticate() const { return m_IsCancelAuthenticate; }

 private:
  engine::Task AuthenticateTask();
  // Signs in; `signedIn` receives the answer.
  engine::Task SignIn(bool& signedIn);
  engine::Task LoadAchievements(std::function<void()> onLoaded);
  // Signs in, then runs `then` on success or sets the declined mark.
  engine::Task SignInThen(std::function<void()> then, bool loadFirst);
  void ReportSignedIn(const std::string& key, ResultCallback callback);
  // A callback for the service's worker thread that hands its answer to `onAnswer` on the
  // main thread.
  ResultCallback OnMainThread(ResultCallback onAnswer);
  engine::Task DeliverAnswer(std::shared_ptr<WorkerResult<bool>> answer, ResultCallback onAnswer);
  void OpenAchievementsPage();

  std::vector<BasedAchieveData> m_ListOfAchievement;
  std::vector<std::string> m_ListOfKeys;
  std::vector<std::string> m_ListOfAchievementId;
  bool m_IsCancelAuthenticate = false;
};

}  // namespace Quillmark
