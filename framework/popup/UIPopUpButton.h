#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "framework/popup/UIPopUpSpriteButtonData.h"
#include "ui/UIButton.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

namespace Quillmark {

// A button of the popup: its tap runs the caller's action, then closes the popup.
class UIPopUpButton : public SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIPopUpButton)

 public:
  using Action = std::function<void()>;

  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;

  // Places the button and takes the look of the style at the index.
  void UpdateUI(engine::Vec3 position, const std::string& text, int styleIndex, Action callback,
                Action closePopup);
  // Bound to the button's tap in the template.
  void OnTouchButton();
  // Back to the button pool (made first when it does not exist yet).
  void DisposeObject() override;

  const std::string& Text() const;

 private:
  void ApplyStyle(int styleIndex);

  engine::Ref<ui::UIButton> m_Button;
  engine::Ref<ui::UILabel> m_ButtonLabelText;
  engine::Ref<ui::UISprite> m_ButtonSprite;
  Action m_PopUpExit;
  Action m_Callback;
  std::vector<engine::Ref<UIPopUpSpriteButtonData>> m_ButtonSpriteList;
  // Its own template, for the pool it makes when it is handed back before one exists.
  std::string m_ButtonPrefab = "Prefabs/UI/Popup/UIPopUpButton";
};

}  // namespace Quillmark
