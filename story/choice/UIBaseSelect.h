#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "story/choice/UIBaseSelectSlot.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNSelectData.h"

namespace Quillmark {

// The choice layer: one pooled button per option, laid out as a staircase. While it shows
// its direction flag stays set, which holds taps and auto mode back; taking an option
// moves the interpreter on.
class UIBaseSelect : public UIBaseVNLayer {
 public:
  void VisitFields(engine::FieldVisitor& v) override;

  void Initialization() override;
  void DisposeObject() override;
  void Hide() override;
  void FinishDirection() override {}
  virtual void ShowTimeLimit(float /*timeLimit*/) {}
  virtual void UpdateUI(std::vector<VNSelectData> options, float timeLimit);

  const std::vector<engine::Ref<UIBaseSelectSlot>>& Slots() const { return m_List; }

  float kSTART_POSITION_X = 30;
  float kSTART_POSITION_Y = -100;
  float kCELL_WIDTH = 70;
  float kCELL_HEIGHT = 80;

 protected:
  // A button from the pool under the layer, filled with the option; none without a pool.
  UIBaseSelectSlot* TakeSlot(const VNSelectData& option, engine::Vec3 position);
  static void ReleaseSlots(std::vector<engine::Ref<UIBaseSelectSlot>>& slots);

  engine::Ref<engine::GameObject> m_SelectPrefab;
  std::vector<engine::Ref<UIBaseSelectSlot>> m_List;
};

}  // namespace Quillmark
