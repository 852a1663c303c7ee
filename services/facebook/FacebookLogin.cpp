// The login half of the social network client's wrapper: the access token
// sign-in and linking use.
#include <memory>

#include "framework/core/WorkerResult.h"
#include "platform/signin/SocialLogin.h"
#include "platform/social/SocialClient.h"
#include "services/analytics/FacebookManager.h"

namespace Quillmark {
namespace {

const std::vector<std::string> kREAD_PERMISSIONS = {"public_profile", "email"};

}  // namespace

// Returns at once; the token comes later through the callback, unless one is already at hand.
void FacebookManager::Authenticate(std::function<void(std::string)> callback) {
  StartTask(RequestAccessToken(std::move(callback)));
}

engine::Task FacebookManager::RequestAccessToken(std::function<void(std::string)> callback) {
  platform::SocialClient& client = platform::SocialClient::Shared();
  platform::SocialLogin& login = platform::SocialLogin::Shared();
  // A token already held by a started client skips both the start and the login, so the player
  // sees no dialog.
  bool isLoggedIn = client.IsInitialized() && !login.CurrentAccessToken().empty();
  // Login needs a started client, so one that is not running yet gets its start here first.
  if (!isLoggedIn && !client.IsInitialized()) {
    auto started = std::make_shared<WorkerResult<bool>>();
    client.Init([started] { started->Post(true); });
    engine::WaitUntil ready([started] { return started->Ready(); });
    co_await ready;
  }
  // The client is asked again because the start above may have failed; then the login is skipped
  // and the callback gets the empty string.
  if (!isLoggedIn && client.IsInitialized()) {
    client.ActivateApp();
    auto ended = std::make_shared<WorkerResult<platform::SocialLogin::Result>>();
    login.LogInWithReadPermissions(
        kREAD_PERMISSIONS,
        [ended](const platform::SocialLogin::Result& result) { ended->Post(result); });
    engine::WaitUntil ready([ended] { return ended->Ready(); });
    co_await ready;
    const platform::SocialLogin::Result result = ended->Take();
    isLoggedIn = result.error.empty() && !result.cancelled;
  }
  // This is the single exit, so each path answers once. The token is read from the login client
  // here, because the result is used only for its error and cancelled fields.
  if (callback) callback(isLoggedIn ? login.CurrentAccessToken() : std::string());
}

}  // namespace Quillmark
