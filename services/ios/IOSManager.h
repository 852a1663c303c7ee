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
  // thread. Each request binds its token to a fresh random nonce.
  void ReqSignInWithApple(std::function<void(std::string)> callback);

  // The raw nonce the last id token handed out is bound to; the backend needs
  // it with that token. Empty before the first success.
  const std::string& GetNonce() const { return m_RawNonce; }

 private:
  engine::Task RequestAppleSignIn();

  std::function<void(std::string)> m_SignInCallback;
  // Only the nonce of the last sign-in is kept: tokens stay with the backend client.
  std::string m_RawNonce;
};

}  // namespace Quillmark
