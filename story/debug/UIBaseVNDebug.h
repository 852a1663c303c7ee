#pragma once

#include <cstdint>
#include <functional>

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNStoryData.h"

namespace Quillmark {

// Debug layer: shows how far the episode has come.
class UIBaseVNDebug : public UIBaseVNLayer {
 public:
  // Must call `callback` at once: the row chain goes on from it.
  virtual void UpdateUI(const VNStoryData& row, int32_t highestIndex,
                        std::function<void()> callback) = 0;
};

}  // namespace Quillmark
