/*
 * Signs the player in, keeps the loaded achievement states and passes progress, scores and page
 * requests to the platform service. Requests made while signed out go through SignInThen, which
 * signs in first and then runs the postponed action. The service answers through WorkerResult
 * holders that coroutines wait on, so the lists and callbacks are touched on the main thread.
 * Progress is matched against m_ListOfAchievement, which stays empty until a load brings states.
 */
#include "services/achievements/AchievementManager.h"

#include <algorithm>
#include <memory>

#include "framework/core/WorkerResult.h"
#include "platform/achievements/AchievementsService.h"
#include "platform/signin/LocalPlayer.h"

namespace Quillmark {

namespace {

constexpr double kWAIT_AFTER_SIGN_IN = 1.0;
constexpr double kCOMPLETE_PERCENT = 100.0;

bool IsSignedIn() {
  return platform::LocalPlayer::Shared().IsAuthenticated();
}

platform::AchievementsService& Service() {
  return platform::AchievementsService::Shared();
}

}  // namespace

// Missing lists or unequal lengths leave everything unchanged, since keys and identifiers are
// paired by index. Accepted lists also lift an earlier decline, so reports are tried again.
void AchievementManager::Initialization(std::optional<std::vector<std::string>> keys,
                                        std::optional<std::vector<std::string>> achievementIds) {
  if (!keys || !achievementIds || keys->size() != achievementIds->size()) return;
  m_IsCancelAuthenticate = false;
  m_ListOfKeys = std::move(*keys);
  m_ListOfAchievementId = std::move(*achievementIds);
  StartTask(AuthenticateTask());
}

engine::Task AchievementManager::AuthenticateTask() {
  if (IsSignedIn()) co_return;
  bool signedIn = false;
  engine::Task signIn = SignIn(signedIn);
  co_await signIn;
  engine::WaitSeconds settle(kWAIT_AFTER_SIGN_IN);
  co_await settle;
  // The sign-in answer needs no check here, because LoadAchievements returns at once when the
  // player is not signed in.
  engine::Task load = LoadAchievements({});
  co_await load;
}

// The caller must keep `signedIn` alive until this task ends; both callers hold it in their own
// coroutine frame and await the task.
engine::Task AchievementManager::SignIn(bool& signedIn) {
  // Shared ownership keeps the holder alive for the service's callback even if the waiting task is
  // gone first.
  auto answer = std::make_shared<WorkerResult<bool>>();
  platform::LocalPlayer::Shared().Authenticate([answer](bool done) { answer->Post(done); });
  engine::WaitUntil ready([answer] { return answer->Ready(); });
  co_await ready;
  signedIn = answer->Take();
}

engine::Task AchievementManager::LoadAchievements(std::function<void()> onLoaded) {
  // Once the list has entries, a later call returns without asking the service and without calling
  // onLoaded.
  if (!IsSignedIn() || !m_ListOfAchievement.empty()) co_return;
  auto answer = std::make_shared<WorkerResult<std::vector<platform::AchievementState>>>();
  Service().LoadAchievements([answer](std::vector<platform::AchievementState> states) {
    answer->Post(std::move(states));
  });
  engine::WaitUntil ready([answer] { return answer->Ready(); });
  co_await ready;
  for (const platform::AchievementState& state : answer->Take()) {
    // An answer whose identifier is at index 2 gets the key at index 2; identifiers the game did
    // not list are skipped.
    auto at = std::find(m_ListOfAchievementId.begin(), m_ListOfAchievementId.end(), state.id);
    if (at == m_ListOfAchievementId.end()) continue;
    const std::string& key = m_ListOfKeys[at - m_ListOfAchievementId.begin()];
    m_ListOfAchievement.push_back({key, state.id, state.percentCompleted, state.completed});
  }
  if (onLoaded) onLoaded();
}

engine::Task AchievementManager::SignInThen(std::function<void()> then, bool loadFirst) {
  bool signedIn = false;
  engine::Task signIn = SignIn(signedIn);
  co_await signIn;
  if (!signedIn) {
    m_IsCancelAuthenticate = true;
    co_return;
  }
  // Cleared before `then` runs, because a postponed ReportProgress returns at once while the mark
  // is set.
  m_IsCancelAuthenticate = false;
  if (loadFirst) {
    engine::Task load = LoadAchievements({});
    co_await load;
  }
  then();
}

void AchievementManager::ShowAchievementUI() {
  if (IsSignedIn()) return OpenAchievementsPage();
  StartTask(SignInThen([this] { OpenAchievementsPage(); }, false));
}

void AchievementManager::OpenAchievementsPage() {
  if (!m_ListOfAchievement.empty()) return Service().ShowAchievementsUI();
  StartTask(LoadAchievements({}));
  Service().ShowAchievementsUI();
}

void AchievementManager::ShowLeaderboardUI() {
  if (IsSignedIn()) return Service().ShowLeaderboardUI();
  StartTask(SignInThen([] { Service().ShowLeaderboardUI(); }, false));
}

void AchievementManager::ReportProgress(const std::string& key, ResultCallback callback) {
  if (m_IsCancelAuthenticate) return;
  if (IsSignedIn()) return ReportSignedIn(key, std::move(callback));
  // The states are loaded first, since the repeated call looks its key up in that list and would
  // find nothing in an empty one.
  StartTask(SignInThen([this, key, callback] { ReportProgress(key, callback); }, true));
}

void AchievementManager::ReportSignedIn(const std::string& key, ResultCallback callback) {
  auto entry = std::find_if(m_ListOfAchievement.begin(), m_ListOfAchievement.end(),
                            [&key](const BasedAchieveData& data) { return data.KEY == key; });
  // An unknown key or a completed entry ends here without a call to the service or the callback.
  if (entry == m_ListOfAchievement.end() || entry->COMPLETE) return;
  // Copied because the list may be cleared before the answer comes; the answer then finds the
  // entry again by identifier.
  const std::string id = entry->ACHIEVEMENT_ID;
  Service().ReportProgress(id, kCOMPLETE_PERCENT, OnMainThread([this, id, callback](bool reported) {
                             // Only a report the service took completes the entry; a failed one may
                             // be sent again.
                             if (reported) {
                               for (BasedAchieveData& data : m_ListOfAchievement) {
                                 if (data.ACHIEVEMENT_ID != id) continue;
                                 data.COMPLETE = true;
                                 data.PROGRESS = kCOMPLETE_PERCENT;
                               }
                             }
                             if (callback) callback(reported);
                           }));
}

AchievementManager::ResultCallback AchievementManager::OnMainThread(ResultCallback onAnswer) {
  auto answer = std::make_shared<WorkerResult<bool>>();
  StartTask(DeliverAnswer(answer, std::move(onAnswer)));
  return [answer](bool done) { answer->Post(done); };
}

engine::Task AchievementManager::DeliverAnswer(std::shared_ptr<WorkerResult<bool>> answer,
                                               ResultCallback onAnswer) {
  engine::WaitUntil ready([answer] { return answer->Ready(); });
  co_await ready;
  const bool done = answer->Take();
  if (onAnswer) onAnswer(done);
}

void AchievementManager::ReportProgressWithOutData(const std::string& achievementId) {
  Service().ReportProgress(achievementId, kCOMPLETE_PERCENT, {});
}

void AchievementManager::ReportScore(int64_t score, const std::string& board,
                                     ResultCallback callback) {
  if (m_IsCancelAuthenticate) return;
  if (IsSignedIn()) return Service().ReportScore(score, board, OnMainThread(std::move(callback)));
  // Scores do not use the achievement list, so the load is skipped.
  StartTask(SignInThen([this, score, board,
                        callback] { Service().ReportScore(score, board, OnMainThread(callback)); },
                       false));
}

void AchievementManager::DisposeObject() {
  m_ListOfAchievement.clear();
  m_ListOfKeys.clear();
  m_ListOfAchievementId.clear();
  SingletonGameObject::DisposeObject();
}

}  // namespace Quillmark
