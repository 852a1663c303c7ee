#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "screens/common/UIBottomBar.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One button of the bottom bar. Selecting it opens its screen (or shows the lobby) and
// deselecting it closes that screen (or hides the lobby).
class UIBottomBarSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIBottomBarSlot)

 public:
  using kBTN_TYPE = UIBottomBar::kBTN_TYPE;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void UpdateUI(kBTN_TYPE type);
  // The button's tap: selects it unless the bar has it selected already.
  void OnTouchBtn();
  // Back into its pool.
  void DisposeObject() override;

  kBTN_TYPE Type() const { return m_Type; }
  bool IsSelect() const { return m_IsSelect; }
  void IsSelect(bool isSelect);

  std::string kICON_IMAGE_NAME = "icon_{0}";
  std::string kICON_SELECT_IMAGE_NAME = "icon_{0}_select";

 private:
  void UpdateIcon();

  engine::Ref<ui::UISprite> m_SpriteOfIcon;
  engine::Ref<ui::UILabel> m_LabelOfBtn;
  engine::Ref<engine::GameObject> m_RootOfSelect;
  kBTN_TYPE m_Type = static_cast<kBTN_TYPE>(0);
  bool m_IsSelect = false;
};
