#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNInferenceData.h"

namespace Quillmark {

// Tap-to-find layer: reports the first rectangle that a released touch falls in.
class UIBaseInference : public UIBaseVNLayer {
 public:
  void DisposeObject() override;
  void FinishDirection() override {}
  virtual void UpdateUI(const std::string& imageName, std::vector<VNInferenceData> list);
  virtual void OnSelected(int32_t /*index*/) {}

  // A device point (origin bottom-left) in game-screen pixels with the origin top-left.
  static engine::Vec2 ToGameScreen(engine::Vec2 devicePoint, engine::Vec2 deviceSize,
                                   engine::Vec2 gameSize);
  // INDEX of the first rectangle that holds the point, in list order.
  static std::optional<int32_t> FindRectangle(const std::vector<VNInferenceData>& list,
                                              engine::Vec2 gamePoint);

 protected:
  void Update() override;

  std::vector<VNInferenceData> m_List;
};

}  // namespace Quillmark
