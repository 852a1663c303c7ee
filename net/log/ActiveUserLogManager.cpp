/*
 * Stamps the player's activity on the backend from a check that runs on frame time. Update paces
 * CheckUserActive, which compares server time with the live ACTIVE_DT and starts a call when the
 * interval has passed. RunRequest waits for that call as a coroutine, and its callback clears
 * m_IsRequest, which keeps a second stamp from starting meanwhile.
 */
#include "net/log/ActiveUserLogManager.h"

#include <memory>
#include <utility>

#include "data/store/DataManager.h"
#include "framework/core/BindToOwner.h"
#include "framework/core/WorkerResult.h"
#include "net/NetworkManager.h"
#include "services/firebase/FirebaseManager.h"

namespace {

constexpr float kCHECK_INTERVAL = 1.0f;
constexpr const char* kSET_USER_ACTIVE_DT = "set_user_active_dt";

}  // namespace

void ActiveUserLogManager::Update() {
  m_Tick += GetScene().GetTime().DeltaTime();
  if (m_Tick < kCHECK_INTERVAL) return;
  // Subtracting keeps the remainder, so 1.02 seconds leave 0.02 for the next check and the pace
  // does not drift.
  m_Tick -= kCHECK_INTERVAL;
  CheckUserActive();
}

void ActiveUserLogManager::CheckUserActive() {
  const DataManager& data = *DataManager::Instance();
  // Every user document the backend sends carries its time stamp DT.
  if (m_IsRequest || !data.ServerData() || data.UserData().DT == 0) return;
  const int64_t now = NetworkManager::Instance()->GetCurrentUTCTime();
  // The comparison is strict, so 59999 ms send nothing and 60000 ms send a stamp.
  if (now - data.UserData().ACTIVE_DT > kACTIVE_INTERVAL_MS) ReqSetUserActiveDT(now);
}

void ActiveUserLogManager::ReqSetUserActiveDT(int64_t time) {
  // Set before the call starts, so the checks that follow while it is under way return early.
  m_IsRequest = true;
  platform::CallPayload payload{{"UUID", Quillmark::FirebaseManager::Instance()->GetUUID()},
                                {"PACKET", std::to_string(time)}};
  RequestFunction(kSET_USER_ACTIVE_DT, std::move(payload),
                  Quillmark::BindToOwner(*this, [this, time](bool isError) {
                    m_IsRequest = false;
                    // Takes the time that was sent, not the time of the reply. After a failure the
                    // old value stays, so the next check finds the stamp still due.
                    if (!isError) DataManager::Instance()->UserData().ACTIVE_DT = time;
                  }));
}

void ActiveUserLogManager::RequestFunction(const std::string& functionName,
                                           platform::CallPayload payload,
                                           std::function<void(bool)> callback) {
  StartTask(RunRequest(functionName, std::move(payload), std::move(callback)));
}

engine::Task ActiveUserLogManager::RunRequest(std::string functionName,
                                              platform::CallPayload payload,
                                              std::function<void(bool)> callback) {
  // Shared by the completion callback and the waiting coroutine, so the result has a place to live
  // whichever of them ends first.
  auto holder = std::make_shared<Quillmark::WorkerResult<platform::TaskResult>>();
  NetworkManager::Instance()->FunctionsInstance().CallFunction(
      functionName, std::move(payload),
      [holder](const platform::TaskResult& result) { holder->Post(result); });
  // The backend client ends every call within its time limit, so the wait always ends; a
  // completed call without reply text counts as success.
  engine::WaitUntil completed([holder] { return holder->Ready(); });
  co_await completed;
  const bool isError = NetworkManager::IsError(holder->Take());
  if (callback) callback(isError);
}
