#pragma once

#include <vector>

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNIllustData.h"

namespace Quillmark {

// Illustration layer: shows the row's illustrations and calls back when their directions end.
class UIBaseIllust : public UIBaseVNLayer {
 public:
  virtual void UpdateUI(std::vector<VNIllustData>& list, EndCallback endCallback) = 0;
};

}  // namespace Quillmark
