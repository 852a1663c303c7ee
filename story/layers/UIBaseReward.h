#pragma once

#include <optional>

#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNRewardData.h"

namespace Quillmark {

// Reward layer: shows a row's reward until a tap hides it; nothing waits for it.
class UIBaseReward : public UIBaseVNLayer {
 public:
  void DisposeObject() override;
  void FinishDirection() override;
  virtual void UpdateUI(const VNRewardData& data);

 protected:
  std::optional<VNRewardData> m_Data;
};

}  // namespace Quillmark
