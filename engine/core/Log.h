#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Thin diagnostics wrapper. Tests may install a sink to read what was logged.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }
  static void Write(Level level, std::string_view message);

  // Replaces the sink (none restores standard error); returns the previous one.
  static Sink SetSink(Sink sink);
  static void SetMinimumLevel(Level level);
};

// Debug check that logs instead of aborting, so content faults never end a session.
#define QM_ASSERT(condition, message)                                            \
  do {                                                                           \
    if (!(condition)) ::engine::Log::Error(std::string("assert: ") + (message)); \
  } while (0)

}  // namespace engine
