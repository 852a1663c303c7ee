/*
 * Keeps two code-to-text tables and fills them from JSON files or direct JSON text. All loads end
 * in LoadJson, which picks the table and reads just the current language's texts. After a language
 * change the tables therefore have to be loaded again.
 */
#include "framework/text/TextManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"

namespace Quillmark {

void TextManager::LoadLocalTextFile(std::string_view path, bool clear) {
  // Clearing precedes the load, so a missing file leaves an empty table, not the old texts.
  if (clear) m_DicLocalText.clear();
  std::shared_ptr<std::string> text = ResourceManager::Instance()->LoadResource<std::string>(path);
  if (!text) {
    engine::Log::Warning("TextManager: no local text table at " + std::string(path));
    return;
  }
  // Clear is false because the caller's wish was already carried out above; without it, new rows
  // merge into the existing table.
  LoadJson(*text, true, false);
}

void TextManager::LoadBundleTextFile(kBUNDLE bundle, std::string_view path,
                                     std::string_view extension, bool clear) {
  if (clear) m_DicBundleText.clear();
  std::shared_ptr<std::string> text =
      ResourceManager::Instance()->LoadBundle<std::string>(bundle, path, extension);
  if (!text) {
    engine::Log::Warning("TextManager: no bundle text table at " + std::string(path));
    return;
  }
  LoadJson(*text, false, false);
}

void TextManager::LoadBundleTextFile(std::string_view jsonText) {
  LoadJson(jsonText, false, true);
}

void TextManager::LoadJson(std::string_view jsonText, bool isLocal, bool clear) {
  TextTable& table = isLocal ? m_DicLocalText : m_DicBundleText;
  if (clear) table.clear();
  const std::string key = TextTableKey(LocalizationSettings::Instance().GetCurrentLanguage());
  ReadTextTable(jsonText, key, table);
}

std::string TextManager::GetRandomLocalText(int32_t min, int32_t max) const {
  return GetLocalText(DrawCode(min, max));
}

std::string TextManager::GetRandomBundleText(int32_t min, int32_t max) const {
  return GetBundleText(DrawCode(min, max));
}

void TextManager::DisposeObject() {
  m_DicLocalText.clear();
  m_DicBundleText.clear();
  SingletonGameObject<TextManager>::DisposeObject();
}

// Uses find instead of operator[], so asking for a missing code adds no entry.
std::string TextManager::Lookup(const TextTable& table, int32_t code) {
  auto found = table.find(code);
  return found == table.end() ? std::string() : found->second;
}

// For 5 to 7 this asks for Range(5, 8), which can give 5, 6 or 7. The max must be below the
// largest int32_t, or adding 1 overflows.
int32_t TextManager::DrawCode(int32_t min, int32_t max) {
  // The generator's integer range leaves out its top.
  return engine::Random::Shared().Range(min, max + 1);
}

}  // namespace Quillmark
