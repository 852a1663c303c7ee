#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/resources/Resources.h"

namespace Quillmark {

// The one kept instance of a settings record: the record T::kRESOURCE_PATH of the
// resource folder, loaded on first use (its defaults, logged, when the folder has none);
// tests and tools may replace it.
template <engine::Record T>
class SettingsInstance {
 public:
  static T& Get() {
    std::optional<T>& kept = Kept();
    if (!kept) {
      kept = engine::Resources::Shared().LoadSettings<T>(T::kRESOURCE_PATH);
      if (!kept) {
        engine::Log::Error(std::string(T::kRESOURCE_PATH) +
                           ": no settings record in the resource folder");
        kept.emplace();
      }
    }
    return *kept;
  }
  static void Set(const T& settings) { Kept() = settings; }

 private:
  static std::optional<T>& Kept() {
    static std::optional<T> kept;
    return kept;
  }
};

}  // namespace Quillmark
