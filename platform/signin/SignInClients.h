#pragma once

#include <map>
#include <string>

#include "platform/cloud/SignInProvider.h"

namespace platform {

// The sign-in provider clients of this installation: the Google sign-in client, the social
// network client's login and the Apple sign-in client. Each shares its secret with the
// backend, as their own configuration does; until configured they hold no secret, so the
// backend refuses what they issue.
class SignInClients {
 public:
  struct Settings {
    // Secret of each provider ("Google", "Facebook", "Apple").
    std::map<std::string, std::string> secrets;
    // The provider account each client signs in.
    std::string accountId = "player";
  };

  // Replaces the clients; call it before any request is under way.
  static void Configure(const Settings& settings);
  static SignInProvider& Google();
  static SignInProvider& Facebook();
  static SignInProvider& Apple();
};

}  // namespace platform
