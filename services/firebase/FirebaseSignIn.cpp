// Sign-in: every method first tries to reload the account still signed in, and signs in
// anew only when there is none or the backend refused it.
#include "services/firebase/FirebaseManager.h"

namespace Quillmark {

void FirebaseManager::SignInGuest(AuthCallback callback) {
  StartTask(ReloadOrSignIn(std::move(callback), &FirebaseManager::GuestSignIn));
}

void FirebaseManager::SignInWithGoogle(AuthCallback callback) {
  StartTask(ReloadOrSignIn(std::move(callback), &FirebaseManager::GoogleSignIn));
}

void FirebaseManager::SignInWithFacebook(AuthCallback callback) {
  StartTask(ReloadOrSignIn(std::move(callback), &FirebaseManager::FacebookSignIn));
}

void FirebaseManager::SignInWithGameCenter(AuthCallback callback) {
  AnswerAuth(callback, kAUTH_STATE::Failure);
}

void FirebaseManager::SignInWithApple(AuthCallback callback) {
  AnswerAuth(callback, kAUTH_STATE::Failure);
}

// Shared front half of guest, Google and Facebook sign-in; they differ only in the member function
// passed as signIn. ReloadUser reports through the reference, so reload must stay a local of this
// task until the await is over.
engine::Task FirebaseManager::ReloadOrSignIn(AuthCallback callback, SignInSteps signIn) {
  kRELOAD reload = kRELOAD::NoSession;
  engine::Task reloadUser = ReloadUser(reload);
  co_await reloadUser;
  if (reload == kRELOAD::Reloaded) {
    AnswerAuth(callback, kAUTH_STATE::Success);
    co_return;
  }
  if (reload == kRELOAD::Unreachable) {
    // A new account now would overwrite the saved session and lose the player's progress.
    AnswerAuth(callback, kAUTH_STATE::Failure);
    co_return;
  }
  // Runs only when the reload ended neither in Reloaded nor in Unreachable. The callback moves
  // into the chosen steps, which then answer it; both earlier branches return first, so the caller
  // gets one answer.
  engine::Task steps = (this->*signIn)(std::move(callback));
  co_await steps;
}

// ExecuteConnectedDBCallback(true) before the request is matched by a false after it and before
// the answer, so the caller's callback runs with the pair already closed. An empty text from
// GetErrorMessage counts as success.
engine::Task FirebaseManager::GuestSignIn(AuthCallback callback) {
  ExecuteConnectedDBCallback(true);
  platform::TaskResult result;
  const AuthStart signIn = [](platform::CloudClient& auth, platform::TaskContinuation done) {
    auth.SignInAnonymously(std::move(done));
  };
  engine::Task step = RunAuth(signIn, result);
  co_await step;
  ExecuteConnectedDBCallback(false);
  AnswerAuth(callback,
             GetErrorMessage(result).empty() ? kAUTH_STATE::Success : kAUTH_STATE::Failure);
}

// Two steps come before the backend sees anything: the local player, then the Google credential.
// Failing the first answers Cancel, lacking the second answers Failure, and each early exit makes
// its own closing false call.
engine::Task FirebaseManager::GoogleSignIn(AuthCallback callback) {
  ExecuteConnectedDBCallback(true);
  bool authenticated = false;
  engine::Task authenticateLocalPlayer = AuthenticateLocalPlayer(authenticated);
  co_await authenticateLocalPlayer;
  if (!authenticated) {
    ExecuteConnectedDBCallback(false);
    AnswerAuth(callback, kAUTH_STATE::Cancel);
    co_return;
  }
  std::optional<platform::Credential> credential;
  engine::Task requestLoginGoogle = RequestLoginGoogle(credential);
  co_await requestLoginGoogle;
  if (!credential) {
    ExecuteConnectedDBCallback(false);
    AnswerAuth(callback, kAUTH_STATE::Failure);
    co_return;
  }
  // No closing false call here: CredentialSignIn makes it, and a second one would unbalance the
  // pair.
  engine::Task signIn = CredentialSignIn(std::move(*credential), std::move(callback));
  co_await signIn;
}

// RequestFacebookToken fills the token by reference; one left empty is answered as Cancel, not as
// Failure.
engine::Task FirebaseManager::FacebookSignIn(AuthCallback callback) {
  ExecuteConnectedDBCallback(true);
  std::string token;
  engine::Task requestFacebookToken = RequestFacebookToken(token);
  co_await requestFacebookToken;
  if (token.empty()) {
    ExecuteConnectedDBCallback(false);
    AnswerAuth(callback, kAUTH_STATE::Cancel);
    co_return;
  }
  engine::Task signIn =
      CredentialSignIn(platform::Credential{"Facebook", std::move(token)}, std::move(callback));
  co_await signIn;
}

// Common end of the Google and Facebook paths. Expects the caller to have made the opening true
// call already, and closes it once the backend has answered.
engine::Task FirebaseManager::CredentialSignIn(platform::Credential credential,
                                               AuthCallback callback) {
  platform::TaskResult result;
  const AuthStart signIn = [credential](platform::CloudClient& auth,
                                        platform::TaskContinuation done) {
    auth.SignInWithCredential(credential, std::move(done));
  };
  engine::Task step = RunAuth(signIn, result);
  co_await step;
  ExecuteConnectedDBCallback(false);
  AnswerAuth(callback,
             GetErrorMessage(result).empty() ? kAUTH_STATE::Success : kAUTH_STATE::Failure);
}

// Calling an empty std::function throws, so a caller that passes no callback is simply not
// answered.
void FirebaseManager::AnswerAuth(const AuthCallback& callback, kAUTH_STATE state) {
  if (callback) callback(state);
}

}  // namespace Quillmark
