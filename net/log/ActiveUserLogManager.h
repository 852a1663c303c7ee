#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "platform/cloud/CloudTypes.h"

// The activity heartbeat: while the game runs after sign-in, tells the backend at most once
// a minute of server time that the player is active (set_user_active_dt). It runs apart
// from the request queue: no busy overlay, no popup; a failed stamp is sent again at the
// next second's check.
class ActiveUserLogManager : public Quillmark::SingletonGameObject<ActiveUserLogManager> {
 public:
  static constexpr int64_t kACTIVE_INTERVAL_MS = 59999;

  // Sends the stamp when none is under way, the server data and the user document are
  // there, and more than kACTIVE_INTERVAL_MS have passed since the last stamp.
  void CheckUserActive();
  // Sends the stamp of that server time; on success it becomes the live ACTIVE_DT.
  void ReqSetUserActiveDT(int64_t time);
  // The heartbeat's own call: callback(isError) on the main thread once it has completed.
  void RequestFunction(const std::string& functionName, platform::CallPayload payload,
                       std::function<void(bool)> callback);
  bool IsRequest() const { return m_IsRequest; }

 protected:
  // Checks once a second of frame time.
  void Update() override;

 private:
  engine::Task RunRequest(std::string functionName, platform::CallPayload payload,
                          std::function<void(bool)> callback);

  float m_Tick = 0;
  bool m_IsRequest = false;
};
