#pragma once

#include "engine/core/Event.h"

namespace Quillmark {

// The advert service. So far only its busy signal, which the busy overlay follows: true
// when an advert the player waits for starts loading or showing, false when that ends.
class AppLovinManager {
 public:
  static inline engine::Event<bool> OnConnect;
};

}  // namespace Quillmark
