/*
 * Answers a country code held in memory and logs the calls made to the plug-in, with the code
 * itself guarded by a mutex.
 */
#include "platform/android/CountryCodePlugin.h"

#include <utility>

namespace platform {

// The class name must match exactly, including case; callers have to handle null for other names.
CountryCodePlugin* CountryCodePlugin::Instance(const std::string& className) {
  return className == kCLASS_NAME ? &Shared() : nullptr;
}

CountryCodePlugin& CountryCodePlugin::Shared() {
  static CountryCodePlugin plugin;
  return plugin;
}

void CountryCodePlugin::SetContext(const std::string& activity) {
  m_Log.Record("SetContext " + activity);
}

// Returns an empty string until a code is set, and passes a set code on with its case unchanged.
std::string CountryCodePlugin::GetCountryCode() const {
  m_Log.Record("GetCountryCode");
  std::lock_guard lock(m_Mutex);
  return m_CountryCode;
}

void CountryCodePlugin::SetCountryCode(std::string code) {
  std::lock_guard lock(m_Mutex);
  m_CountryCode = std::move(code);
}

void CountryCodePlugin::ResetForTests() {
  {
    std::lock_guard lock(m_Mutex);
    m_CountryCode.clear();
  }
  m_Log.Clear();
}

}  // namespace platform
