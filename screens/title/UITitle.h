#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/util/Enum.h"
#include "framework/core/SLayer.h"

namespace ui {
class UITexture;
}

// The title sequence: prologue (first start) or loading pictures beside the version gate,
// then the bundle texts and tables, the permission notice, the automatic sign-in, the
// set-up of a new account and the way into the lobby. It stays registered, hidden, under
// the lobby.
class UITitle : public Quillmark::SLayer {
  QM_COMPONENT(UITitle)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateLogOut, 0), (BundleCheckComplete, 1),
                       (SignInSuccess, 2), (SignInFailure, 3))
  static constexpr int32_t kTEXT_BANNED = 1897;

  void VisitFields(engine::FieldVisitor& visitor) override;
  void Initialization() override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void Show() override;
  void Hide() override;
  void DisposeObject() override { SLayer::DisposeObject(); }

  void BundleCheckComplete();
  void CheckValidLogin();
  void AutoSignIn();
  void SignInSuccess();
  void SignInFailure();
  void OnTouchStart();

  bool IsBundleCheckComplete() const { return m_IsBundleCheckComplete; }
  bool IsLogOut() const { return m_IsLogOut; }

  std::string kSTRING_SERVER_DIRECTORY = "Scripts/STRING_SERVER";
  std::string kGAME_TITLE_PATH = "Textures/Title/Background";
  std::string kGAME_LOGO_PATH = "Textures/Logo/{0}/Game_Logo";

 private:
  void OpenPrologue();
  void ShowLoginPopup();

  engine::Ref<ui::UITexture> m_TextureOfBG;
  engine::Ref<ui::UITexture> m_TextureOfLogo;
  bool m_IsBundleCheckComplete = false;
  bool m_IsClearPrologue = false;
  bool m_IsLogOut = false;
};
