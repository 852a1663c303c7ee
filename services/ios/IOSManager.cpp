#include "services/ios/IOSManager.h"

#include <memory>
#include <optional>

#include "platform/signin/SignInClients.h"
#include "services/core/WorkerResult.h"

namespace Quillmark {

void IOSManager::ReqSignInWithApple(std::function<void(std::string)> callback) {
  m_SignInCallback = std::move(callback);
  StartTask(RequestAppleSignIn());
}

engine::Task IOSManager::RequestAppleSignIn() {
  auto idToken = std::make_shared<WorkerResult<std::string>>();
  platform::SignInClients::Apple().RequestCredential(
      [idToken](platform::SignInProvider::Outcome, std::optional<platform::Credential> issued) {
        idToken->Post(issued ? issued->token : std::string());
      });
  // A named awaiter: GCC 12 destroys the captures of a temporary one in a co_await twice.
  engine::WaitUntil ready([idToken] { return idToken->Ready(); });
  co_await ready;
  // The kept callback is cleared before it runs, so a callback that asks again
  // keeps the new one.
  std::function<void(std::string)> callback = std::move(m_SignInCallback);
  m_SignInCallback = nullptr;
  if (callback) callback(idToken->Take());
}

}  // namespace Quillmark
