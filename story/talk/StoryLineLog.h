#pragma once

#include "story/records/VNScriptData.h"

namespace Quillmark {

// What takes the lines a story shows, so every shown line can be read back (the backlog
// implements it; the talk box writes to the one it finds in the scene, open or hidden).
class StoryLineLog {
 public:
  virtual ~StoryLineLog() = default;
  virtual void UpdateUI(const VNScriptData& data) = 0;
};

}  // namespace Quillmark
