#pragma once

#include <cstdint>
#include <string>

#include "engine/util/Enum.h"

namespace Quillmark {

// The languages the device can report, by member name; Unknown for any other language.
QM_ENUM(SystemLanguage, int32_t, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
        Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew,
        Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
        Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
        Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hungarian)

// What the device says about its language. Read from the process locale (LC_ALL,
// LC_MESSAGES or LANG, such as "ko_KR.UTF-8") unless a test or setting overrides it.
class DeviceLanguage {
 public:
  static SystemLanguage Current();
  // The culture's English name, such as "Hindi (India)"; empty when unknown.
  static std::string CultureEnglishName();

  // Replaces what the locale says, until ResetOverride.
  static void Override(SystemLanguage language, std::string cultureEnglishName);
  static void ResetOverride();
};

}  // namespace Quillmark
