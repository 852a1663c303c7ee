#pragma once

#include "framework/core/Singleton.h"
#include "story/interpreter/VNScriptInterpreter.h"

namespace Quillmark {

// The story interpreter as a scene-bound singleton of its one game subclass T.
template <typename T>
class VNScriptManager : public SingletonGameObject<T, VNScriptInterpreter> {
 public:
  // Closes every layer and forgets the episode, then destroys the interpreter's object.
  void DisposeObject() override {
    this->DisposeInterpreter();
    SingletonGameObject<T, VNScriptInterpreter>::DisposeObject();
  }
};

}  // namespace Quillmark
