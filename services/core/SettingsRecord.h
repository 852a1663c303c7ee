#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/resources/Resources.h"

namespace Quillmark {

// A settings record of the resource folder, loaded on first use and kept for the process;
// its defaults (logged) when the resource is missing.
template <engine::Record T>
const T& LoadSettingsRecord(const char* path) {
  static const T settings = [path] {
    if (auto loaded = engine::Resources::Shared().LoadSettings<T>(path)) return *loaded;
    engine::Log::Error(std::string("settings record missing: ") + path);
    return T{};
  }();
  return settings;
}

}  // namespace Quillmark
