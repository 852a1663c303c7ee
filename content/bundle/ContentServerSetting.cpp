/*
 * Keeps one process-wide address in a function-local static, empty until SetAddress replaces it.
 */
#include "content/bundle/ContentServerSetting.h"

#include <utility>

namespace {

std::string& Stored() {
  static std::string address;
  return address;
}

}  // namespace

const std::string& ContentServerSetting::Address() {
  return Stored();
}

void ContentServerSetting::SetAddress(std::string address) {
  Stored() = std::move(address);
}
