#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillmark {

// The methods a manager accepts from native plug-ins, each taking the reply's one text.
// Only listed names run: anything else is dropped and logged.
class NativeReplyTable {
 public:
  using Handler = std::function<void(const std::string& text)>;

  void Accept(std::string method, Handler handler);
  // False (logged) when the method is not accepted.
  bool Dispatch(std::string_view receiver, std::string_view method, const std::string& text) const;

 private:
  std::map<std::string, Handler, std::less<>> m_Handlers;
};

// A scene-bound manager that native plug-ins answer, addressed by its object's name
// (the manager's full type name, "Quillmark.ShareFacebook").
class NativeReplyReceiver {
 public:
  virtual ~NativeReplyReceiver() = default;
  virtual const NativeReplyTable& NativeReplies() const = 0;
};

// Delivers a reply on the main thread to the live object of that name; false (logged)
// when no such object takes replies or it does not accept the method.
bool SendNativeReply(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace Quillmark
