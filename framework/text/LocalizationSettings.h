#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "framework/text/LocalizationData.h"

namespace Quillmark {

// The languages the game offers and the player's choice of one. A language is named
// by its member name (SystemLanguage or UnknownLanguageData::kLANGUAGE).
class LocalizationSettings {
 public:
  static constexpr const char* kPREFERENCE_KEY = "Quillmark_Localization";
  static constexpr const char* kRESOURCE_PATH = "LocalizationSettings";

  // The record of the resource folder, loaded on first use and then kept.
  static LocalizationSettings& Instance();
  // Replaces the kept record (tests, tools).
  static void SetInstance(const LocalizationSettings& settings);

  std::string GetCurrentLanguage() const;
  std::string CheckLanguage(const std::string& languageName) const;
  void SetLanguage(const std::string& languageName) const;
  bool IsCurrentLanguage(const std::string& languageName) const;
  const std::vector<LocalizationData>& GetLanguageDataList() const { return m_List; }
  const std::vector<UnknownLanguageData>& GetUnknownLanguageDataList() const {
    return m_UnknownLanguageList;
  }
  // Empty when no entry is marked default (a content fault: no language can be chosen).
  std::string GetDefaultLanguage() const;
  std::string GetSaveData() const;
  void SaveData(const std::string& languageName) const;

  std::vector<LocalizationData> m_List;
  std::vector<UnknownLanguageData> m_UnknownLanguageList;
  QM_RECORD(LocalizationSettings, m_List, m_UnknownLanguageList)

 private:
  std::string FindUnknownLanguage(const std::string& languageName) const;
  std::string LanguageOfCulture() const;
};

// A language name as the text tables key it: ASCII upper case ("ENGLISH").
std::string TextTableKey(const std::string& languageName);

}  // namespace Quillmark
