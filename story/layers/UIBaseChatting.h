#pragma once

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNScriptData.h"

namespace Quillmark {

// Chat-style text layer: shows itself and waits for one tap.
class UIBaseChatting : public UIBaseVNLayer {
 public:
  void DisposeObject() override { SLayer::DisposeObject(); }
  void FinishDirection() override;
  virtual void UpdateUI(VNScriptData& data, EndCallback endCallback);
};

}  // namespace Quillmark
