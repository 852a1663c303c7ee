/*
 * Routes a native plug-in's text in two lookups: a root object of the active scene by name, then a
 * handler in that object's table by method. A miss in either one logs a warning and returns false,
 * so the caller can go on.
 */
#include "framework/core/NativeReply.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Quillmark {

// Accepting the same name again replaces the earlier handler.
void NativeReplyTable::Accept(std::string method, Handler handler) {
  m_Handlers[std::move(method)] = std::move(handler);
}

bool NativeReplyTable::Dispatch(std::string_view receiver, std::string_view method,
                                const std::string& text) const {
  auto it = m_Handlers.find(method);
  // An empty handler counts as not accepted, since calling an empty std::function throws.
  if (it == m_Handlers.end() || !it->second) {
    engine::Log::Warning("native reply dropped: " + std::string(receiver) + " does not accept " +
                         std::string(method));
    return false;
  }
  it->second(text);
  return true;
}

bool SendNativeReply(std::string_view objectName, std::string_view method,
                     const std::string& text) {
  engine::Scene* scene = engine::Scene::Active();
  const engine::GameObject* target = nullptr;
  if (scene) {
    // Only roots are compared, and the last one of that name wins.
    for (const auto& root : scene->Roots()) {
      if (root->Name() == objectName) target = root.get();
    }
  }
  const NativeReplyReceiver* receiver =
      target ? target->GetComponent<NativeReplyReceiver>() : nullptr;
  if (!receiver) {
    engine::Log::Warning("native reply lost: no object " + std::string(objectName));
    return false;
  }
  return receiver->NativeReplies().Dispatch(objectName, method, text);
}

}  // namespace Quillmark
