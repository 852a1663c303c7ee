#pragma once

#include <string>

namespace Quillmark {

// What the Google sign-in client is asked for.
struct GoogleSignInConfiguration {
  bool RequestEmail = false;
  bool RequestIdToken = false;
  std::string WebClientId;
};

}  // namespace Quillmark
