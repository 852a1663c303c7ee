#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "services/offerwall/OfferwallType.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One offer-wall provider's row of the free-charge popup; its button opens that wall.
class UIFreeChargeSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIFreeChargeSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  void UpdateUI(kOFFERWALL_TYPE type);
  void OnTouch();
  kOFFERWALL_TYPE Type() const { return m_Type; }
  std::string GetSpriteName() const;

  std::string kSPRITE_NAME = "freecharge_char";

 private:
  void TapjoyEvent();
  // No client of this provider is part of the game, so its row opens nothing.
  void CarrotEvent() {}

  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UISprite> m_SpriteOfCharacter;
  kOFFERWALL_TYPE m_Type = kOFFERWALL_TYPE::TAPJOY;
};
