#pragma once

#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// The social network client: started at start, then the sink of the analytics events.
class FacebookManager : public SingletonGameObject<FacebookManager> {
 public:
  // Starts the client unless it is started; the app is activated once the start completes.
  void Initialization(const std::string& appId);
  bool IsInitialized() const;
  const std::string& AppID() const { return m_AppID; }

 private:
  engine::Task ActivateWhenStarted();

  std::string m_AppID;
};

}  // namespace Quillmark
