/*
 * Reads the country code from the Android plug-in, looked up anew on each call, and puts it in the
 * form the header's enum lookup compares with.
 */
#include "services/native/CountryCodeManager.h"

#include "platform/android/CountryCodePlugin.h"

namespace Quillmark {

namespace {

constexpr const char* kHOST_ACTIVITY = "currentActivity";

platform::CountryCodePlugin* Plugin() {
  return platform::CountryCodePlugin::Instance(platform::CountryCodePlugin::kCLASS_NAME);
}

}  // namespace

void CountryCodeManager::Initialization() {
  if (m_IsInit) return;
  if (platform::CountryCodePlugin* plugin = Plugin()) plugin->SetContext(kHOST_ACTIVITY);
  m_IsInit = true;
}

// A plug-in answer of "kr" becomes "KR"; the header matches member names exactly, so lower case
// would find none.
std::string CountryCodeManager::GetCountryCodeToString() {
  platform::CountryCodePlugin* plugin = Plugin();
  if (!plugin) return {};
  std::string code = plugin->GetCountryCode();
  // Invariant rules: ASCII letters only, whatever the phone's locale.
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return code;
}

}  // namespace Quillmark
