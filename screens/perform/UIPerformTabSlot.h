/*
 * Keeps the type, lit state and tap callback of one goals tab. UpdateUI supplies the type and
 * callback; while the callback is empty, a tap plays its sound and lights the tab but changes no
 * list.
 */
#pragma once

#include <functional>
#include <string>

#include "data/tables/PerformData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One tab of the goals screen: daily goals or total goals.
class UIPerformTabSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIPerformTabSlot)

 public:
  using Callback = std::function<void(PerformData::kTAB_TYPE)>;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  void UpdateUI(PerformData::kTAB_TYPE type, Callback callback);
  // Plays its sound, asks the screen to show its tab, then takes the active look.
  void OnTouchTab();

  PerformData::kTAB_TYPE Type() const { return m_Type; }
  bool IsActive() const { return m_IsActive; }
  // Affects this tab alone. That a single tab is lit at a time is up to the screen, through its
  // DeactiveTab.
  void IsActive(bool value);

  // Default looks, listed by name in VisitFields.
  engine::Color kACTIVE_BTN_TAB_FONT_COLOR{1, 1, 1, 1};
  std::string kACTIVE_BTN_TAB_IMAGE_NAME = "bt_10";
  std::string kDEACTIVE_BTN_TAB_IMAGE_NAME = "bt_12";
  engine::Color kDEACTIVE_BTN_TAB_FONT_COLOR{0.44f, 0.43f, 0.43f, 1};

 private:
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UISprite> m_SpriteOfBG;
  PerformData::kTAB_TYPE m_Type{};
  bool m_IsActive = false;
  // Empty before UpdateUI and again after DisposeObject.
  Callback m_Callback;
};
