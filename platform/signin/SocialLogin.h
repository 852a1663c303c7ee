#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Stand-in of the social network client's login: asks the player for read permissions and
// keeps the access token of the account signed in, as the real client keeps it. The token is
// the credential the social network's provider stand-in issues. Logins complete on that
// provider's worker thread.
class SocialLogin {
 public:
  struct Result {
    std::string error;  // empty on success
    bool cancelled = false;
  };

  static SocialLogin& Shared();

  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const Result&)> done);
  // Empty when nobody is logged in.
  std::string CurrentAccessToken() const;
  void LogOut();

  // The permissions of each login asked for, in order.
  std::vector<std::vector<std::string>> PermissionRequests() const;
  void WaitForPending();
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  std::string m_AccessToken;
  std::vector<std::vector<std::string>> m_Requests;
};

}  // namespace platform
