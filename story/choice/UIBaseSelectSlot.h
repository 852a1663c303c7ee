/*
 * Holds the widgets and option data that choice buttons have in common, and leaves filling them to
 * a subclass through UpdateUI.
 */
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "framework/core/SObject.h"
#include "story/records/VNSelectData.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

namespace Quillmark {

// One option button of a choice, pooled.
class UIBaseSelectSlot : public SObject {
 public:
  void VisitFields(engine::FieldVisitor& v) override;

  virtual void UpdateUI(const VNSelectData& data) = 0;
  const std::optional<VNSelectData>& GetData() const { return m_Data; }

 protected:
  engine::Ref<ui::UILabel> m_LabelOfText;
  engine::Ref<engine::GameObject> m_RootOfPay;
  engine::Ref<ui::UISprite> m_SpriteOfPayIcon;
  engine::Ref<ui::UILabel> m_LabelOfPay;
  // Empty until a subclass stores an option, so readers of GetData have to check it.
  std::optional<VNSelectData> m_Data;
};

}  // namespace Quillmark
