#pragma once

#include <string>

namespace engine {

// Keyboard text of the frame, beside the touches of engine::Input: the window host
// queues what SDL's text input delivered, the focused input field takes it. One per
// process (there is one keyboard); main thread only.
class TextEntry {
 public:
  static TextEntry& Instance() {
    static TextEntry entry;
    return entry;
  }

  // Host side.
  void QueueText(const std::string& utf8) { m_Text += utf8; }
  void QueueBackspace() { ++m_Backspaces; }
  void QueueSubmit() { m_Submit = true; }
  // Whether a field wants text; the host turns SDL text input on and off with it.
  bool Wanted() const { return m_Wanted; }

  // Field side: takes everything queued since the last take.
  struct Pending {
    std::string text;
    int backspaces = 0;
    bool submit = false;
  };
  Pending Take() {
    Pending pending{std::move(m_Text), m_Backspaces, m_Submit};
    m_Text.clear();
    m_Backspaces = 0;
    m_Submit = false;
    return pending;
  }
  void SetWanted(bool wanted) { m_Wanted = wanted; }

 private:
  std::string m_Text;
  int m_Backspaces = 0;
  bool m_Submit = false;
  bool m_Wanted = false;
};

}  // namespace engine
