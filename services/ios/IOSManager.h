#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// The native bridge of the other platform; here its Apple sign-in entry.
class IOSManager : public SingletonGameObject<IOSManager> {
 public:
  // Yields the Apple id token, or the empty string on failure; on the main
  // thread.
  void ReqSignInWithApple(std::function<void(std::string)> callback);

 private:
  engine::Task RequestAppleSignIn();

  std::function<void(std::string)> m_SignInCallback;
};

}  // namespace Quillmark
