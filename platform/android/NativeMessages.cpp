/*
 * A mutex-guarded queue that threads fill through Send and that TakeFor empties for one object
 * name at a time.
 */
#include "platform/android/NativeMessages.h"

#include <algorithm>

namespace platform {

NativeMessages& NativeMessages::Shared() {
  static NativeMessages messages;
  return messages;
}

void NativeMessages::Send(NativeMessage message) {
  std::lock_guard lock(m_Mutex);
  m_Messages.push_back(std::move(message));
}

std::vector<NativeMessage> NativeMessages::TakeFor(const std::string& objectName) {
  std::lock_guard lock(m_Mutex);
  std::vector<NativeMessage> taken;
  // Messages for other objects move to the front, so the tail from others on holds the matches;
  // stability keeps both groups in sending order.
  auto others = std::stable_partition(
      m_Messages.begin(), m_Messages.end(),
      [&](const NativeMessage& message) { return message.objectName != objectName; });
  std::move(others, m_Messages.end(), std::back_inserter(taken));
  m_Messages.erase(others, m_Messages.end());
  return taken;
}

void NativeMessages::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Messages.clear();
}

}  // namespace platform
