#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// The pooled floating label of a currency change: the item's icon and "+N" (or "-N"). Its
// template animation ends by disposing it, which puts it back into its pool.
class UIAssetDirection : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIAssetDirection)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void UpdateUI(int32_t itemCode, int64_t qty);
  void DisposeObject() override;

 private:
  engine::Ref<ui::UISprite> m_SpriteOfIcon;
  engine::Ref<ui::UILabel> m_LabelOfQty;
};
