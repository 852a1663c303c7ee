#pragma once

#include <cstdint>

namespace Quillmark {

// Where the speakers stand (the game's character layer implements it): the schedule
// balloon turns towards a speaker on the right.
class SpeakerPlacement {
 public:
  virtual ~SpeakerPlacement() = default;
  virtual bool IsRight(int32_t nameCode) const = 0;
};

}  // namespace Quillmark
