#pragma once

#include <string>

#include "data/user/ConfigData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

namespace ui {
class UIGrid;
class UISprite;
}  // namespace ui

// The choice of sign-in method on the title; choosing closes it and signs in, and the
// outcome goes to the title.
class UILoginPopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UILoginPopup)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }

  void Login(kLOGIN_TYPE type);

  void OnTouchGuest();
  void OnTouchLoginWithGoogle();
  void OnTouchLoginWithFacebook();
  void OnTouchLoginWithTwitter();
  void OnTouchLoginWithGameCenter();
  void OnTouchLoginWithApple();

  int kDEFAULT_BG_HEIGHT = 390;

 private:
  engine::Ref<ui::UIGrid> m_GridOfBtn;
  engine::Ref<engine::GameObject> m_RootOfBtnGoogle;
  engine::Ref<engine::GameObject> m_RootOfBtnApple;
  engine::Ref<engine::GameObject> m_RootOfBtnGameCenter;
  engine::Ref<ui::UISprite> m_SpriteOfBG;
};
