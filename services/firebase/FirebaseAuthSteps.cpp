// The steps sign-in and linking share. Each takes its outcome up on the main thread from a
// holder that a worker thread of the client fills.
#include <memory>

#include "platform/signin/LocalPlayer.h"
#include "platform/signin/SignInClients.h"
#include "services/adverts/AppLovinManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/firebase/FirebaseManager.h"
#include "services/ios/IOSManager.h"

namespace Quillmark {
namespace {

template <typename T>
std::shared_ptr<std::optional<T>> MakeAnswer() {
  return std::make_shared<std::optional<T>>();
}

}  // namespace

engine::Task FirebaseManager::RunAuth(AuthStart start, platform::TaskResult& result) {
  if (!m_Auth) {
    result = {platform::TaskStatus::Faulted, {}, "the backend client is not ready"};
    co_return;
  }
  auto holder = std::make_shared<WorkerResult<platform::TaskResult>>();
  start(*m_Auth, [holder](const platform::TaskResult& ended) { holder->Post(ended); });
  engine::WaitUntil ready([holder] { return holder->Ready(); });
  co_await ready;
  result = holder->Take();
}

engine::Task FirebaseManager::ReloadUser(kRELOAD& outcome) {
  outcome = kRELOAD::NoSession;
  if (GetUUID().empty()) co_return;
  platform::TaskResult result;
  const AuthStart reload = [](platform::CloudClient& auth, platform::TaskContinuation done) {
    auth.ReloadUser(std::move(done));
  };
  engine::Task step = RunAuth(reload, result);
  co_await step;
  if (GetErrorMessage(result).empty()) {
    outcome = kRELOAD::Reloaded;
  } else if (!GetUUID().empty()) {
    // The client forgets only a session the backend refused; any other failure keeps it.
    outcome = kRELOAD::Unreachable;
  }
}

engine::Task FirebaseManager::AuthenticateLocalPlayer(bool& authenticated) {
  auto holder = std::make_shared<WorkerResult<bool>>();
  platform::LocalPlayer::Shared().Authenticate([holder](bool done) { holder->Post(done); });
  engine::WaitUntil ready([holder] { return holder->Ready(); });
  co_await ready;
  authenticated = holder->Take();
}

engine::Task FirebaseManager::RequestLoginGoogle(std::optional<platform::Credential>& credential) {
  credential.reset();
  float budget = kGOOGLE_REQUEST_BUDGET;
  // The holder publishes the token and its completion together.
  auto idToken = std::make_shared<WorkerResult<std::string>>();
  // The stand-in always asks for an id token and never for game sign-in, as the
  // configuration installed here would.
  platform::SignInClients::Google().RequestCredential(
      [idToken](platform::SignInProvider::Outcome, std::optional<platform::Credential> issued) {
        idToken->Post(issued ? issued->token : std::string());
      });
  while (true) {
    if (budget < 0) {
      // A token that comes later is dropped, but Google may hold a session by
      // then.
      m_IsGoogleSignedIn = true;
      co_return;
    }
    if (idToken->Ready()) {
      m_IsGoogleSignedIn = true;
      std::string token = idToken->Take();
      if (!token.empty()) credential = platform::Credential{"Google", std::move(token)};
      co_return;
    }
    co_await engine::NextFrame();
    budget -= GetScene().GetTime().DeltaTime();
  }
}

engine::Task FirebaseManager::RequestFacebookToken(std::string& token) {
  auto answer = MakeAnswer<std::string>();
  FacebookManager::Instance()->Authenticate([answer](std::string given) { *answer = given; });
  engine::WaitUntil ready([answer] { return answer->has_value(); });
  co_await ready;
  token = std::move(**answer);
}

engine::Task FirebaseManager::RequestAppleToken(std::string& token) {
  auto answer = MakeAnswer<std::string>();
  IOSManager::Instance()->ReqSignInWithApple([answer](std::string given) { *answer = given; });
  engine::WaitUntil ready([answer] { return answer->has_value(); });
  co_await ready;
  token = std::move(**answer);
}

void FirebaseManager::SignOut() {
  if (m_IsGoogleSignedIn) {
    platform::SignInClients::Google().SignOut();
    m_IsGoogleSignedIn = false;
  }
  if (m_Auth) m_Auth->SignOut();
  if (AppLovinManager::HasInstance()) AppLovinManager::Instance()->DetachHandlers();
}

std::string FirebaseManager::GetUUID() const {
  return m_Auth ? m_Auth->CurrentUserId() : std::string();
}

std::string FirebaseManager::GetErrorMessage(const platform::TaskResult& result) {
  if (result.status == platform::TaskStatus::Completed) return {};
  if (!result.error.empty()) return result.error;
  return result.status == platform::TaskStatus::Cancelled ? "cancelled" : "failed";
}

void FirebaseManager::ExecuteConnectedDBCallback(bool connect) {
  if (OnConnect.HasSubscribers()) OnConnect.Raise(connect);
}

}  // namespace Quillmark
