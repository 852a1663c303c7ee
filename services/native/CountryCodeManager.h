#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// The player's country through the maker's Android plug-in.
class CountryCodeManager : public SingletonGameObject<CountryCodeManager> {
 public:
  QM_CLASS_ENUM_VALUES(kCOUNTRY_CODE_ADS, int32_t, (KR, 0), (US, 1))
  QM_CLASS_ENUM_VALUES(kCOUNTRY_CODE_CARROT, int32_t, (US, 0), (KR, 1), (RU, 2), (BR, 3), (ID, 4),
                       (PH, 5), (MX, 6), (DE, 7), (MY, 8), (IN, 9), (FR, 10), (AR, 11), (VN, 12),
                       (UA, 13), (CN, 14), (TR, 15), (ES, 16), (IT, 17), (KZ, 18), (CO, 19),
                       (ET, 20))

  // Once: finds the plug-in and gives it the host activity.
  void Initialization();
  bool IsInit() const { return m_IsInit; }
  // The plug-in's code in upper case; empty without the plug-in.
  std::string GetCountryCodeToString();

  // The member of E named by the code; none when E has no such member.
  template <engine::NamedEnum E>
  std::optional<E> GetCountryCode() {
    if (!m_IsInit) Initialization();
    const std::string code = GetCountryCodeToString();
    for (const auto& member : engine::GetEnumTable<E>().members)
      if (member.name == code) return member.value;
    return std::nullopt;
  }
  template <engine::NamedEnum E>
  bool IsContainedCountryCode() {
    return GetCountryCode<E>().has_value();
  }

 private:
  bool m_IsInit = false;
};

}  // namespace Quillmark
