#pragma once

#include <string>

namespace Quillmark {

// Delivers the messages native plug-ins sent to the named scene object, on the main
// thread, in the order sent.
void DeliverNativeMessages(const std::string& objectName);

}  // namespace Quillmark
