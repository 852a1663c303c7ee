#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Quillmark {

// Thin diagnostics over the engine log.
class SDebug {
 public:
  static void Log(std::string_view message) { engine::Log::Info(message); }
  static void LogWarning(std::string_view message) { engine::Log::Warning(message); }
  static void LogError(std::string_view message) { engine::Log::Error(message); }
  // "{0}", "{1}" ... in the format stand for the arguments in order.
  template <typename... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    engine::Log::Info(Format(format, {ToText(args)...}));
  }
  // Logs an error when the condition is false.
  static void Assert(std::string_view message, bool condition) {
    if (!condition) engine::Log::Error("assert: " + std::string(message));
  }
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

#ifdef NDEBUG
  static constexpr bool isDebugBuild = false;
#else
  static constexpr bool isDebugBuild = true;
#endif

 private:
  template <typename T>
  static std::string ToText(const T& value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }
};

}  // namespace Quillmark
