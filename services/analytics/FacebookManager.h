#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// The social network client: started at start, then the sink of the analytics
// events; its login yields the access token sign-in and linking use.
class FacebookManager : public SingletonGameObject<FacebookManager> {
 public:
  // Starts the client unless it is started; the app is activated once the start
  // completes.
  void Initialization(const std::string& appId);
  bool IsInitialized() const;
  const std::string& AppID() const { return m_AppID; }
  // Yields the access token on the main thread, or the empty string when there
  // is none (failure, cancelled login).
  void Authenticate(std::function<void(std::string)> callback);

 private:
  engine::Task ActivateWhenStarted();
  engine::Task RequestAccessToken(std::function<void(std::string)> callback);

  std::string m_AppID;
};

}  // namespace Quillmark
