#include "services/ios/IOSManager.h"

#include <memory>
#include <optional>

#include "framework/core/WorkerResult.h"
#include "platform/signin/SignInClients.h"

namespace Quillmark {

void IOSManager::ReqSignInWithApple(std::function<void(std::string)> callback) {
  m_SignInCallback = std::move(callback);
  StartTask(RequestAppleSignIn());
}

engine::Task IOSManager::RequestAppleSignIn() {
  using Issued = std::optional<platform::Credential>;
  auto issued = std::make_shared<WorkerResult<Issued>>();
  // The provider sees only the hash; the raw nonce stays here until the link sends it.
  std::string rawNonce = platform::NewRawNonce();
  if (rawNonce.empty()) {
    issued->Post(std::nullopt);
  } else {
    platform::SignInClients::Apple().RequestCredential(
        [issued](platform::SignInProvider::Outcome, Issued credential) {
          issued->Post(std::move(credential));
        },
        platform::NonceHash(rawNonce));
  }
  engine::WaitUntil ready([issued] { return issued->Ready(); });
  co_await ready;
  Issued credential = issued->Take();
  if (credential) m_RawNonce = std::move(rawNonce);
  // The kept callback is cleared before it runs, so a callback that asks again
  // keeps the new one.
  std::function<void(std::string)> callback = std::move(m_SignInCallback);
  m_SignInCallback = nullptr;
  if (callback) callback(credential ? credential->token : std::string());
}

}  // namespace Quillmark
