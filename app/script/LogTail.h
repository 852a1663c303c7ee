#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// While it lives, keeps the last lines logged and whether an error was logged, and still
// writes every line to standard error. Lines may come from worker threads.
class LogTail {
 public:
  explicit LogTail(size_t keep);
  ~LogTail();
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;

  bool ErrorLogged() const;
  std::vector<std::string> Lines() const;

 private:
  void Add(engine::Log::Level level, std::string_view message);

  const size_t m_Keep;
  mutable std::mutex m_Mutex;
  std::deque<std::string> m_Lines;
  bool m_ErrorLogged = false;
  engine::Log::Sink m_Previous;
};
