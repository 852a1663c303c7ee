#pragma once

#include <vector>

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNScreenData.h"

namespace Quillmark {

// Screen-effect layer: plays the row's full-screen effect; nothing waits for it.
class UIBaseScreenEffect : public UIBaseVNLayer {
 public:
  virtual void UpdateUI(VNScreenData& data) = 0;
};

}  // namespace Quillmark
