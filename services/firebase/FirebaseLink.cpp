// Linking the current account to a provider account.
#include "services/firebase/FirebaseManager.h"
#include "services/ios/IOSManager.h"

namespace Quillmark {

// The three public methods only start a task and return; the answer comes through the callback,
// which may be empty.
void FirebaseManager::LinkWithGoogle(LinkCallback successCallback) {
  StartTask(GoogleLink(std::move(successCallback)));
}

void FirebaseManager::LinkWithFacebook(LinkCallback successCallback) {
  StartTask(FacebookLink(std::move(successCallback)));
}

void FirebaseManager::LinkWithApple(LinkCallback successCallback) {
  StartTask(AppleLink(std::move(successCallback)));
}

engine::Task FirebaseManager::GoogleLink(LinkCallback callback) {
  // The busy signal goes on before the first wait. Each way out must switch it off once: the
  // failure branch here does so itself, the other leaves it to RequestLinkAccount.
  ExecuteConnectedDBCallback(true);
  bool authenticated = false;
  engine::Task authenticateLocalPlayer = AuthenticateLocalPlayer(authenticated);
  co_await authenticateLocalPlayer;
  std::optional<platform::Credential> credential;
  // The Google request is made only after the local player is authenticated; otherwise the
  // credential stays empty and the link fails below.
  if (authenticated) {
    engine::Task requestLoginGoogle = RequestLoginGoogle(credential);
    co_await requestLoginGoogle;
  }
  // Covers a refused local player, a Google answer without a token and a request that ran out of
  // its time budget alike.
  if (!credential) {
    ExecuteConnectedDBCallback(false);
    AnswerLink(callback, false);
    co_return;
  }
  engine::Task link = RequestLinkAccount(std::move(*credential), std::move(callback));
  co_await link;
}

engine::Task FirebaseManager::FacebookLink(LinkCallback callback) {
  ExecuteConnectedDBCallback(true);
  // The sub-task writes into this local by reference, which holds because it is awaited before the
  // token is read.
  std::string token;
  engine::Task requestFacebookToken = RequestFacebookToken(token);
  co_await requestFacebookToken;
  // An empty token stands for a failed as well as a cancelled login; the callback cannot tell them
  // apart.
  if (token.empty()) {
    ExecuteConnectedDBCallback(false);
    AnswerLink(callback, false);
    co_return;
  }
  engine::Task link =
      RequestLinkAccount(platform::Credential{"Facebook", std::move(token)}, std::move(callback));
  co_await link;
}

engine::Task FirebaseManager::AppleLink(LinkCallback callback) {
  ExecuteConnectedDBCallback(true);
  std::string idToken;
  engine::Task requestAppleToken = RequestAppleToken(idToken);
  co_await requestAppleToken;
  // Checked before the credential is built, so the nonce is read only for a request that gave a
  // token.
  if (idToken.empty()) {
    ExecuteConnectedDBCallback(false);
    AnswerLink(callback, false);
    co_return;
  }
  // The token is bound to the nonce of its request; the backend refuses it without.
  platform::Credential credential{"Apple", std::move(idToken), IOSManager::Instance()->GetNonce()};
  engine::Task link = RequestLinkAccount(std::move(credential), std::move(callback));
  co_await link;
}

// Shared last step of the three links. It expects the busy signal to be on already and switches it
// off on both of its paths, so callers must not do so again after handing over.
engine::Task FirebaseManager::RequestLinkAccount(platform::Credential credential,
                                                 LinkCallback callback) {
  // A link needs a current account to attach to. The id is also empty while the dependency check
  // has not succeeded, so that case ends here too.
  if (GetUUID().empty()) {
    ExecuteConnectedDBCallback(false);
    AnswerLink(callback, false);
    co_return;
  }
  platform::TaskResult result;
  // The credential is captured by copy, so the stored function owns its data and does not depend
  // on the parameter.
  const AuthStart link = [credential](platform::CloudClient& auth,
                                      platform::TaskContinuation done) {
    auth.LinkWithCredential(credential, std::move(done));
  };
  engine::Task step = RunAuth(link, result);
  co_await step;
  // Off before the answer, so a callback that starts another operation does not have its busy
  // signal cancelled by this one.
  ExecuteConnectedDBCallback(false);
  // The message is empty only for a completed task, so a cancelled or faulted link answers false.
  AnswerLink(callback, GetErrorMessage(result).empty());
}

void FirebaseManager::AnswerLink(const LinkCallback& callback, bool linked) {
  if (callback) callback(linked);
}

}  // namespace Quillmark
