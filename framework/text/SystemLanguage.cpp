/*
 * Works out the device's language from the locale environment variables, or from an override when
 * one is set. The locale text is split into language and region, and the language code is looked
 * up in a fixed table; Chinese is decided by region instead. Current gives the enum value, and
 * when that is Unknown, CultureEnglishName supplies the name that tells the remaining languages
 * apart. Both read the locale anew on each call, so nothing is cached between them.
 */
#include "framework/text/SystemLanguage.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillmark {
namespace {

struct LanguageCode {
  std::string_view code;  // ISO 639 code of the locale
  // For rows marked Unknown this must equal a member name of UnknownLanguageData::kLANGUAGE,
  // because LocalizationSettings compares the two as text. It must also contain no space, since
  // the name is cut at the first one.
  std::string_view englishName;
  SystemLanguage language;
};

// Languages outside SystemLanguage keep Unknown and are told apart by their English name.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", "Afrikaans", SystemLanguage::Afrikaans},
    {"ar", "Arabic", SystemLanguage::Arabic},
    {"eu", "Basque", SystemLanguage::Basque},
    {"be", "Belarusian", SystemLanguage::Belarusian},
    {"bg", "Bulgarian", SystemLanguage::Bulgarian},
    {"ca", "Catalan", SystemLanguage::Catalan},
    {"cs", "Czech", SystemLanguage::Czech},
    {"da", "Danish", SystemLanguage::Danish},
    {"nl", "Dutch", SystemLanguage::Dutch},
    {"en", "English", SystemLanguage::English},
    {"et", "Estonian", SystemLanguage::Estonian},
    {"fo", "Faroese", SystemLanguage::Faroese},
    {"fi", "Finnish", SystemLanguage::Finnish},
    {"fr", "French", SystemLanguage::French},
    {"de", "German", SystemLanguage::German},
    {"el", "Greek", SystemLanguage::Greek},
    {"he", "Hebrew", SystemLanguage::Hebrew},
    {"is", "Icelandic", SystemLanguage::Icelandic},
    {"id", "Indonesian", SystemLanguage::Indonesian},
    {"it", "Italian", SystemLanguage::Italian},
    {"ja", "Japanese", SystemLanguage::Japanese},
    {"ko", "Korean", SystemLanguage::Korean},
    {"lv", "Latvian", SystemLanguage::Latvian},
    {"lt", "Lithuanian", SystemLanguage::Lithuanian},
    {"nb", "Norwegian", SystemLanguage::Norwegian},
    {"no", "Norwegian", SystemLanguage::Norwegian},
    {"pl", "Polish", SystemLanguage::Polish},
    {"pt", "Portuguese", SystemLanguage::Portuguese},
    {"ro", "Romanian", SystemLanguage::Romanian},
    {"ru", "Russian", SystemLanguage::Russian},
    {"sk", "Slovak", SystemLanguage::Slovak},
    {"sl", "Slovenian", SystemLanguage::Slovenian},
    {"es", "Spanish", SystemLanguage::Spanish},
    {"sv", "Swedish", SystemLanguage::Swedish},
    {"th", "Thai", SystemLanguage::Thai},
    {"tr", "Turkish", SystemLanguage::Turkish},
    {"uk", "Ukrainian", SystemLanguage::Ukrainian},
    {"vi", "Vietnamese", SystemLanguage::Vietnamese},
    {"hu", "Hungarian", SystemLanguage::Hungarian},
    {"sq", "Albanian", SystemLanguage::Unknown},
    {"am", "Amharic", SystemLanguage::Unknown},
    {"hy", "Armenian", SystemLanguage::Unknown},
    {"as", "Assamese", SystemLanguage::Unknown},
    {"az", "Azerbaijani", SystemLanguage::Unknown},
    {"bn", "Bangla", SystemLanguage::Unknown},
    {"bs", "Bosnian", SystemLanguage::Unknown},
    {"hr", "Croatian", SystemLanguage::Unknown},
    {"fil", "Filipino", SystemLanguage::Unknown},
    {"gl", "Galician", SystemLanguage::Unknown},
    {"ha", "Hausa", SystemLanguage::Unknown},
    {"haw", "Hawaiian", SystemLanguage::Unknown},
    {"hi", "Hindi", SystemLanguage::Unknown},
    {"ga", "Irish", SystemLanguage::Unknown},
    {"kl", "Kalaallisut", SystemLanguage::Unknown},
    {"kk", "Kazakh", SystemLanguage::Unknown},
    {"km", "Khmer", SystemLanguage::Unknown},
    {"ky", "Kyrgyz", SystemLanguage::Unknown},
    {"mk", "Macedonian", SystemLanguage::Unknown},
    {"ms", "Malay", SystemLanguage::Unknown},
    {"mn", "Mongolian", SystemLanguage::Unknown},
    {"ne", "Nepali", SystemLanguage::Unknown},
    {"om", "Oromo", SystemLanguage::Unknown},
    {"ps", "Pashto", SystemLanguage::Unknown},
    {"fa", "Persian", SystemLanguage::Unknown},
    {"rm", "Romansh", SystemLanguage::Unknown},
    {"sr", "Serbian", SystemLanguage::Unknown},
    {"si", "Sinhala", SystemLanguage::Unknown},
    {"so", "Somali", SystemLanguage::Unknown},
    {"bo", "Tibetan", SystemLanguage::Unknown},
    {"ti", "Tigrinya", SystemLanguage::Unknown},
    {"tk", "Turkmen", SystemLanguage::Unknown},
    {"ur", "Urdu", SystemLanguage::Unknown},
    {"uz", "Uzbek", SystemLanguage::Unknown},
    {"cy", "Welsh", SystemLanguage::Unknown},
    {"yo", "Yoruba", SystemLanguage::Unknown},
};

// Holds both answers together, so an override replaces the enum value and the culture name at once
// and the two cannot come from different sources.
struct LanguageOverride {
  SystemLanguage language;
  std::string culture;
};
// A function-local static is built on first use, so an override can be set without depending on
// the initialization order of other files. An empty optional means the locale decides.
std::optional<LanguageOverride>& CurrentOverride() {
  static std::optional<LanguageOverride> value;
  return value;
}

// The returned view points into the environment's own storage, so it should be used at once and
// not kept across a change to the environment.
std::string_view LocaleText() {
  // The order is the POSIX precedence: LC_ALL overrides the single category, and LANG is the
  // fallback.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so LC_ALL="" still lets LANG decide.
    if (value && *value) return value;
  }
  return {};
}

// "zh_TW.UTF-8" -> language "zh", region "TW".
std::pair<std::string_view, std::string_view> SplitLocale(std::string_view locale) {
  // Drops the encoding and modifier: "ca_ES@euro" becomes "ca_ES". With neither present, npos
  // keeps the whole text.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {locale, {}};
  return {locale.substr(0, underscore), locale.substr(underscore + 1)};
}

// Exact, case-sensitive match. Locales such as "C" or an empty text find no row and give null,
// which callers must handle.
const LanguageCode* FindCode(std::string_view code) {
  for (const LanguageCode& entry : kLanguageCodes) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

// Regions other than these three, and a missing region, give Simplified: "zh_HK" is Traditional,
// while "zh_SG" and plain "zh" are Simplified.
SystemLanguage ChineseOfRegion(std::string_view region) {
  return region == "TW" || region == "HK" || region == "MO" ? SystemLanguage::ChineseTraditional
                                                            : SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage DeviceLanguage::Current() {
  // An override is returned unchecked, Unknown included. Override(Unknown, "Hindi (India)")
  // therefore sends LocalizationSettings on to the culture name, just as a Hindi locale would.
  if (CurrentOverride()) return CurrentOverride()->language;
  const auto [code, region] = SplitLocale(LocaleText());
  // Has to come before the table lookup: "zh" has no row there and would end as Unknown.
  if (code == "zh") return ChineseOfRegion(region);
  const LanguageCode* entry = FindCode(code);
  // Unknown has two sources here: a code without a row, and a row whose language lies outside
  // SystemLanguage. Only the second has an English name to offer.
  return entry ? entry->language : SystemLanguage::Unknown;
}

std::string DeviceLanguage::CultureEnglishName() {
  if (CurrentOverride()) return CurrentOverride()->culture;
  const auto [code, region] = SplitLocale(LocaleText());
  const LanguageCode* entry = FindCode(code);
  if (!entry) return {};
  std::string name(entry->englishName);
  // "hi_IN" gives "Hindi (IN)": the region stays a code. Callers that cut at the first space get
  // "Hindi" with or without it.
  if (!region.empty()) name += " (" + std::string(region) + ")";
  return name;
}

void DeviceLanguage::Override(SystemLanguage language, std::string cultureEnglishName) {
  CurrentOverride() = LanguageOverride{language, std::move(cultureEnglishName)};
}

void DeviceLanguage::ResetOverride() {
  CurrentOverride().reset();
}

}  // namespace Quillmark
