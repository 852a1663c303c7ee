#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "platform/offerwall/OfferwallClient.h"

namespace Quillmark {

// The offer wall: connected at start with its one placement.
class TapjoyManager : public SingletonGameObject<TapjoyManager> {
 public:
  // True when a wait on the offer wall starts (the player waits for it), false when it ends.
  static inline engine::Event<bool> OnConnect;

  // Connects the client unless it is connected and creates the placement.
  void initialization();
  const std::optional<platform::OfferwallPlacement>& Placement() const { return m_Placement; }

 private:
  std::optional<platform::OfferwallPlacement> m_Placement;
};

}  // namespace Quillmark
