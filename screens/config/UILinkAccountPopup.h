#pragma once

#include <string>

#include "data/user/ConfigData.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

namespace ui {
class UIGrid;
}

// Links the signed-in guest account to a provider account; the outcome is stored as the
// login type and shown in a one-button popup whose confirm closes this one.
class UILinkAccountPopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UILinkAccountPopup)

 public:
  static constexpr int32_t kTEXT_LINKED = 1542;
  static constexpr int32_t kTEXT_NOT_LINKED = 1543;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  void OnEscapeEvent() override;

  void LinkAccount(kLOGIN_TYPE type);
  void LinkResult(bool isSuccess);
  void ResultPopUp();

  void OnTouchGoogle();
  void OnTouchFacebook();
  void OnTouchTwitter();
  void OnTouchApple();

  bool IsSuccessLogin() const { return m_IsSuccessLogin; }

 private:
  engine::Task ResultPopUpNextFrame();

  engine::Ref<engine::GameObject> m_RootOfBtnGoogle;
  engine::Ref<engine::GameObject> m_RootOfBtnApple;
  engine::Ref<ui::UIGrid> m_GridOfBtn;
  kLOGIN_TYPE m_LoginType = kLOGIN_TYPE::None;
  bool m_IsSuccessLogin = false;
};
