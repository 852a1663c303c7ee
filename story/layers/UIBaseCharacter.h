#pragma once

#include <cstdint>
#include <vector>

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNCharacterData.h"

namespace Quillmark {

// Character layer: shows the row's characters and calls back when their directions end.
class UIBaseCharacter : public UIBaseVNLayer {
 public:
  virtual void UpdateUI(std::vector<VNCharacterData>& list, int32_t nameCode,
                        EndCallback endCallback) = 0;
};

}  // namespace Quillmark
