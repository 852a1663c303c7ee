#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A message a native plug-in sends to a scene object by name: a method and one text.
struct NativeMessage {
  std::string objectName;
  std::string method;
  std::string text;
};

// The messages plug-ins sent from their threads, held until the main thread takes those
// of its object.
class NativeMessages {
 public:
  static NativeMessages& Shared();

  void Send(NativeMessage message);
  // The messages for that object in the order sent; they leave the queue.
  std::vector<NativeMessage> TakeFor(const std::string& objectName);
  void Clear();

 private:
  std::mutex m_Mutex;
  std::vector<NativeMessage> m_Messages;
};

}  // namespace platform
