#pragma once

#include <functional>
#include <string>

#include "data/tables/ShopData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One tab of the item shop: the Necessity tab or the tool tab, standing out to the right
// while it is the one shown.
class UIShopTabSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIShopTabSlot)

 public:
  using Callback = std::function<void(kSHOP_TYPE)>;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  void UpdateUI(kSHOP_TYPE type, Callback callback);
  // Plays its sound, asks the shop to switch to its type, then marks itself active.
  void OnTouchTab();

  kSHOP_TYPE Type() const { return m_Type; }
  bool IsActive() const { return m_IsActive; }
  void IsActive(bool value);

  std::string kACTIVE_BTN_TAB_IMAGE_NAME = "bt_shop0";
  engine::Color KACTIVE_BTN_TAB_ICON_COLOR = Rgb8(177, 40, 42);
  engine::Color KACTIVE_BTN_TAB_FONT_COLOR = Rgb8(224, 213, 204);
  float kACTIVE_BTN_TAB_POS_X = 15;
  std::string kDEACTIVE_BTN_TAB_IMAGE_NAME = "bt_shop1";
  engine::Color KDEACTIVE_BTN_TAB_ICON_COLOR = Rgb8(113, 113, 113);
  engine::Color KDEACTIVE_BTN_TAB_FONT_COLOR = Rgb8(167, 164, 162);
  float kDEACTIVE_BTN_TAB_POS_X = 0;
  float kNECESSARY_TAB_POS_Y = 0;
  std::string kNECESSARY_TAB_ICON_IMAGE_NAME = "icon_necessary";
  float kTOOL_TAB_POS_Y = -115;
  std::string kTOOL_TAB_ICON_IMAGE_NAME = "icon_tool";

 private:
  static constexpr engine::Color Rgb8(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            1};
  }

  engine::Ref<engine::Transform> m_TransOfTab;
  engine::Ref<ui::UISprite> m_SpriteOfTabBG;
  engine::Ref<ui::UISprite> m_SpriteOfTabIcon;
  engine::Ref<ui::UILabel> m_LabelOfTab;
  bool m_IsActive = false;
  Callback m_Callback;
  kSHOP_TYPE m_Type = kSHOP_TYPE::None;
};
