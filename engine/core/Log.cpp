/*
 * Sends messages to the installed sink or else to standard error. The minimum level filters only
 * standard error; a sink receives every level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
Log::Sink g_Sink;
Log::Level g_MinimumLevel = Log::Level::Info;
}  // namespace

void Log::Write(Level level, std::string_view message) {
  if (g_Sink) {
    g_Sink(level, message);
    return;
  }
  if (level < g_MinimumLevel) return;
  // Indexed by level, so the order must match the Level enum.
  static const char* const kNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)],
               static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(g_Sink, std::move(sink));
}

void Log::SetMinimumLevel(Level level) {
  g_MinimumLevel = level;
}

}  // namespace engine
