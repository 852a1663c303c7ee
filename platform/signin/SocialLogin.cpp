/*
 * Turns a login into a credential request to the Facebook client and keeps the token it yields.
 * The permissions are recorded before the request starts, and the completion sorts the outcome
 * into cancelled, failed or logged in. m_Mutex guards both the token and the recorded requests.
 */
#include "platform/signin/SocialLogin.h"

#include <optional>

#include "platform/signin/SignInClients.h"

namespace platform {

SocialLogin& SocialLogin::Shared() {
  static SocialLogin login;
  return login;
}

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(const Result&)> done) {
  {
    std::lock_guard lock(m_Mutex);
    m_Requests.push_back(std::move(permissions));
  }
  SignInClients::Facebook().RequestCredential(
      [this, done = std::move(done)](SignInProvider::Outcome outcome,
                                     std::optional<Credential> credential) {
        Result result;
        // Cancellation is tested first, so a cancelled login sets the flag and leaves the error
        // empty. Callers therefore have to check both fields before they take the login as
        // successful.
        if (outcome == SignInProvider::Outcome::Cancel) {
          result.cancelled = true;
        } else if (!credential) {
          result.error = "the login failed";
        } else {
          // This lock ends with the branch, so `done` runs unlocked and may call
          // CurrentAccessToken.
          std::lock_guard lock(m_Mutex);
          m_AccessToken = credential->token;
        }
        if (done) done(result);
      });
}

std::string SocialLogin::CurrentAccessToken() const {
  std::lock_guard lock(m_Mutex);
  return m_AccessToken;
}

void SocialLogin::LogOut() {
  std::lock_guard lock(m_Mutex);
  m_AccessToken.clear();
}

std::vector<std::vector<std::string>> SocialLogin::PermissionRequests() const {
  std::lock_guard lock(m_Mutex);
  return m_Requests;
}

void SocialLogin::WaitForPending() {
  SignInClients::Facebook().WaitIdle();
}

void SocialLogin::ResetForTests() {
  // Must come before the lock: a login still completing needs m_Mutex to store its token, and
  // waiting with the mutex held would block both sides.
  WaitForPending();
  std::lock_guard lock(m_Mutex);
  m_AccessToken.clear();
  m_Requests.clear();
}

}  // namespace platform
