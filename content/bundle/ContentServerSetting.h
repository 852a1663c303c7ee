#pragma once

#include <string>

// The base address of the static host that serves the bundle versions and the notice
// pictures, set once at start from the running backend (its "/content/" path).
class ContentServerSetting {
 public:
  static const std::string& Address();
  static void SetAddress(std::string address);
};
