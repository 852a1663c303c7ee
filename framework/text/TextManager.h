#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/text/TextTableReader.h"

namespace Quillmark {

// The two text tables (local: shipped; bundle: downloaded) in the language that was
// current when each was loaded. Codes missing from a table give an empty text.
class TextManager : public SingletonGameObject<TextManager> {
 public:
  void LoadLocalTextFile(std::string_view path, bool clear);
  void LoadBundleTextFile(kBUNDLE bundle, std::string_view path, std::string_view extension,
                          bool clear);
  // The bundle table from JSON text given directly; always starts from an empty table.
  void LoadBundleTextFile(std::string_view jsonText);
  void LoadJson(std::string_view jsonText, bool isLocal, bool clear);

  std::string GetLocalText(int32_t code) const { return Lookup(m_DicLocalText, code); }
  std::string GetBundleText(int32_t code) const { return Lookup(m_DicBundleText, code); }
  // A code drawn uniformly from min to max, both included.
  std::string GetRandomLocalText(int32_t min, int32_t max) const;
  std::string GetRandomBundleText(int32_t min, int32_t max) const;

  void DisposeObject() override;

 private:
  static std::string Lookup(const TextTable& table, int32_t code);
  static int32_t DrawCode(int32_t min, int32_t max);

  TextTable m_DicLocalText;
  TextTable m_DicBundleText;
};

}  // namespace Quillmark
