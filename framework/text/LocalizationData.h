#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "framework/text/SystemLanguage.h"

namespace Quillmark {

// One supported language of the language settings.
struct LocalizationData {
  SystemLanguage m_Language = SystemLanguage::English;
  bool m_IsDefault = false;
  QM_RECORD(LocalizationData, m_Language, m_IsDefault)
};

// A language the device reports as Unknown, told apart by its culture's English name.
struct UnknownLanguageData {
  QM_CLASS_ENUM(kLANGUAGE, int32_t, Albanian, Amharic, Armenian, Assamese, Azerbaijani, Bangla,
                Bosnian, Croatian, Filipino, Galician, Hausa, Hawaiian, Hindi, Irish, Kalaallisut,
                Kazakh, Khmer, Kyrgyz, Macedonian, Malay, Mongolian, Nepali, Oromo, Pashto, Persian,
                Romansh, Serbian, Sinhala, Somali, Tibetan, Tigrinya, Turkmen, Urdu, Uzbek, Welsh,
                Yoruba)

  kLANGUAGE m_Language = kLANGUAGE::Albanian;
  QM_RECORD(UnknownLanguageData, m_Language)
};

}  // namespace Quillmark
