/*
 * Decides which language name the game uses. A saved choice wins; otherwise the device's language
 * is checked against the offered lists, with the default entry as the last resort. Names travel as
 * enum member names throughout, and only TextTableKey changes their form for the text tables.
 */
#include "framework/text/LocalizationSettings.h"

#include "framework/resources/PreferenceManager.h"
#include "framework/resources/SettingsInstance.h"

namespace Quillmark {

LocalizationSettings& LocalizationSettings::Instance() {
  return SettingsInstance<LocalizationSettings>::Get();
}

void LocalizationSettings::SetInstance(const LocalizationSettings& settings) {
  SettingsInstance<LocalizationSettings>::Set(settings);
}

std::string LocalizationSettings::GetCurrentLanguage() const {
  std::string saved = GetSaveData();
  if (!saved.empty()) return saved;
  return CheckLanguage(std::string(engine::EnumName(DeviceLanguage::Current())));
}

// Tries the main list, then the extra list, then the default. "Hindi" is not a SystemLanguage
// member, so it can only match in the extra list; a name in neither list comes back as the default
// language.
std::string LocalizationSettings::CheckLanguage(const std::string& languageName) const {
  if (languageName == engine::EnumName(SystemLanguage::Unknown)) return LanguageOfCulture();
  for (const LocalizationData& data : m_List) {
    if (engine::EnumName(data.m_Language) == languageName) return languageName;
  }
  return FindUnknownLanguage(languageName);
}

void LocalizationSettings::SetLanguage(const std::string& languageName) const {
  // Choosing the language already in effect writes nothing, so one derived from the device stays
  // derived and is not saved.
  if (languageName == GetCurrentLanguage()) return;
  SaveData(CheckLanguage(languageName));
}

bool LocalizationSettings::IsCurrentLanguage(const std::string& languageName) const {
  return languageName == GetCurrentLanguage();
}

std::string LocalizationSettings::GetDefaultLanguage() const {
  for (const LocalizationData& data : m_List) {
    if (data.m_IsDefault) return std::string(engine::EnumName(data.m_Language));
  }
  return {};
}

std::string LocalizationSettings::GetSaveData() const {
  return PreferenceManager::Instance()->LoadString(kPREFERENCE_KEY, "");
}

void LocalizationSettings::SaveData(const std::string& languageName) const {
  PreferenceManager::Instance()->SaveString(kPREFERENCE_KEY, languageName);
}

std::string LocalizationSettings::FindUnknownLanguage(const std::string& languageName) const {
  for (const UnknownLanguageData& data : m_UnknownLanguageList) {
    if (engine::EnumName(data.m_Language) == languageName) return languageName;
  }
  return GetDefaultLanguage();
}

// The device reports Unknown: its culture's English name up to the first space
// ("Hindi (India)" -> "Hindi") names the language, if the extra list has it.
std::string LocalizationSettings::LanguageOfCulture() const {
  const std::string culture = DeviceLanguage::CultureEnglishName();
  // Without a space, find returns npos and substr keeps the whole name. An empty culture matches
  // no entry and ends at the default.
  return FindUnknownLanguage(culture.substr(0, culture.find(' ')));
}

// Converts only a to z, independent of the C locale, so "ChineseSimplified" gives
// "CHINESESIMPLIFIED" on any device.
std::string TextTableKey(const std::string& languageName) {
  std::string key = languageName;
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

}  // namespace Quillmark
