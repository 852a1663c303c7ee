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
      : m_Previous(engine::Log::SetSink([this](engine::Log::Level, std::string_view text) {
          m_Messages.emplace_back(text);
        })) {}
  ~LogCapture() { engine::Log::SetSink(m_Previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string>& Messages() { return m_Messages; }

 private:
  std::vector<std::string> m_Messages;
  engine::Log::Sink m_Previous;
};

}  // namespace test
