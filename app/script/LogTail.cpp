/*
 * Stands in as the log's sink while it lives, echoing each line to standard error and keeping the
 * newest ones. The sink holds `this`, so the destructor must put the previous one back.
 */
#include "app/script/LogTail.h"

#include <cstdio>

namespace {

std::string Format(engine::Log::Level level, std::string_view message) {
  // Indexed by the level's number, so the order must follow the enum.
  static const char* const kNames[] = {"info", "warning", "error"};
  return std::string("[") + kNames[static_cast<int>(level)] + "] " + std::string(message);
}

}  // namespace

LogTail::LogTail(size_t keep) : m_Keep(keep) {
  m_Previous = engine::Log::SetSink(
      [this](engine::Log::Level level, std::string_view message) { Add(level, message); });
}

LogTail::~LogTail() {
  engine::Log::SetSink(std::move(m_Previous));
}

bool LogTail::ErrorLogged() const {
  std::lock_guard lock(m_Mutex);
  return m_ErrorLogged;
}

std::vector<std::string> LogTail::Lines() const {
  std::lock_guard lock(m_Mutex);
  return {m_Lines.begin(), m_Lines.end()};
}

void LogTail::Add(engine::Log::Level level, std::string_view message) {
  std::string line = Format(level, message);
  // Printing under the lock keeps the echoed lines in the order they are stored.
  std::lock_guard lock(m_Mutex);
  std::fprintf(stderr, "%s\n", line.c_str());
  // Stays set after the line itself has dropped out of the deque.
  if (level == engine::Log::Level::Error) m_ErrorLogged = true;
  m_Lines.push_back(std::move(line));
  if (m_Lines.size() > m_Keep) m_Lines.pop_front();
}
