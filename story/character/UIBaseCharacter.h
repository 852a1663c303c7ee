#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "story/character/UIBaseCharacterSlot.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNCharacterData.h"
#include "ui/UIPanel.h"

namespace Quillmark {

// Character layer: one pooled slot per character of the row, in the row's order; the
// direction flag stays set until every slot's direction has ended or a tap ends them.
class UIBaseCharacter : public UIBaseVNLayer {
 public:
  // More characters than this in one row are dropped (and logged).
  static constexpr size_t kMAX_CHARACTERS = 8;

  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void Hide() override;
  void Initialization() override;
  void FinishDirection() override;
  virtual void UpdateUI(std::vector<VNCharacterData>& list, int32_t nameCode,
                        EndCallback endCallback);

  const std::vector<engine::Ref<UIBaseCharacterSlot>>& Slots() const { return m_List; }

 protected:
  void ReleaseSlots();

  engine::Ref<ui::UIPanel> m_PanelOfCharacter;
  engine::Ref<engine::GameObject> m_PathOfCharacterPrefab;
  std::vector<engine::Ref<UIBaseCharacterSlot>> m_List;

 private:
  engine::Task CheckCompletion();
  void CompleteDirection();
};

}  // namespace Quillmark
