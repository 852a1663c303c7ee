/*
 * Takes the messages waiting for one scene object and hands each to SendNativeReply with its own
 * object name, method and text.
 */
#include "services/share/NativeMessagePump.h"

#include "framework/core/NativeReply.h"
#include "platform/android/NativeMessages.h"

namespace Quillmark {

void DeliverNativeMessages(const std::string& objectName) {
  for (const platform::NativeMessage& message :
       platform::NativeMessages::Shared().TakeFor(objectName)) {
    SendNativeReply(message.objectName, message.method, message.text);
  }
}

}  // namespace Quillmark
