/*
 * Starts the social network client once and activates the app when the start succeeds.
 * Initialization launches a task that waits, frame by frame, for the client's completion callback,
 * and IsInitialized asks the client itself, so no separate flag can drift from it.
 */
#include "services/analytics/FacebookManager.h"

#include <memory>

#include "framework/core/WorkerResult.h"
#include "framework/resources/SettingsInstance.h"
#include "platform/social/SocialClient.h"
#include "services/analytics/FacebookSetting.h"

namespace Quillmark {

const FacebookSetting& FacebookSetting::Instance() {
  return SettingsInstance<FacebookSetting>::Get();
}

void FacebookManager::Initialization(const std::string& appId) {
  // Stored before the check, so AppID follows the latest call even when the client is already
  // started.
  m_AppID = appId;
  if (IsInitialized()) return;
  StartTask(ActivateWhenStarted());
}

bool FacebookManager::IsInitialized() const {
  return platform::SocialClient::Shared().IsInitialized();
}

engine::Task FacebookManager::ActivateWhenStarted() {
  platform::SocialClient& client = platform::SocialClient::Shared();
  // The callback and the task share the holder, so it stays alive whichever of them finishes last.
  auto started = std::make_shared<WorkerResult<bool>>();
  client.Init([started] { started->Post(true); });
  engine::WaitUntil done([started] { return started->Ready(); });
  co_await done;
  // The callback only says that the start has ended; whether it succeeded is asked here.
  if (client.IsInitialized()) client.ActivateApp();
}

}  // namespace Quillmark
