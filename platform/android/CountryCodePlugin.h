#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"

namespace platform {

// Stand-in of the maker's country-code plug-in: found by its class name, given the host
// activity, and answering the country code a test sets, as the phone's network reports it
// (any case).
class CountryCodePlugin {
 public:
  static constexpr const char* kCLASS_NAME = "com.quillmark.countrycodeplugin.CountryCode";

  // The plug-in object of that class; none for another class name.
  static CountryCodePlugin* Instance(const std::string& className);
  static CountryCodePlugin& Shared();

  void SetContext(const std::string& activity);
  std::string GetCountryCode() const;

  void SetCountryCode(std::string code);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  std::string m_CountryCode;
  mutable CallLog<> m_Log;
};

}  // namespace platform
