#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace Quillmark {

// Analytics events of the game and the player's accumulated play time.
class AppEventManager : public SingletonGameObject<AppEventManager> {
 public:
  static constexpr const char* kPLAY_TIME_KEY = "PlayTime";

  // Takes up the play time stored by earlier runs.
  void Initialization();
  // Seconds of play: earlier runs plus the registry's play clock now.
  double GetPlayTime() const;

 protected:
  // Losing focus stores the play time at once.
  void OnApplicationFocus(bool hasFocus) override;

 private:
  double m_PlayTime = 0;
};

}  // namespace Quillmark
