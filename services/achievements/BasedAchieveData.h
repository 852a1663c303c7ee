#pragma once

#include <string>

namespace Quillmark {

// One achievement the game knows: its own key, the platform's identifier and the progress.
struct BasedAchieveData {
  std::string KEY;
  std::string ACHIEVEMENT_ID;
  double PROGRESS = 0.0;  // percent
  bool COMPLETE = false;
};

}  // namespace Quillmark
