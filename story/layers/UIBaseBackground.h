#pragma once

#include <vector>

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNBackgroundData.h"

namespace Quillmark {

// Background layer: shows the row's background and calls back when its direction ends.
class UIBaseBackground : public UIBaseVNLayer {
 public:
  virtual void UpdateUI(VNBackgroundData& data, EndCallback endCallback) = 0;
};

}  // namespace Quillmark
