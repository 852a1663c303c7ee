#pragma once

#include "framework/core/Singleton.h"

namespace Quillmark {

// The attribution client.
class AdjustManager : public SingletonGameObject<AdjustManager> {
 public:
  // Starts the client with the configuration of AdjustSetting.
  void Initialization();
  void DisposeObject() override {}
};

}  // namespace Quillmark
