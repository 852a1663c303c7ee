#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// While it lives, what is logged is kept here instead of printed; the previous sink comes
// back when it ends. For logs written on the main thread.
class LogCapture {
 public:
  LogCapture()
      : m_Previous(engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
          m_Messages.emplace_back(text);
          if (level == engine::Log::Level::Error) m_Errors.emplace_back(text);
        })) {}
  ~LogCapture() { engine::Log::SetSink(m_Previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string>& Messages() { return m_Messages; }
  // The messages logged as errors.
  const std::vector<std::string>& Errors() const { return m_Errors; }

 private:
  std::vector<std::string> m_Messages;
  std::vector<std::string> m_Errors;
  engine::Log::Sink m_Previous;
};

}  // namespace test
