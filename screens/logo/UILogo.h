#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

namespace ui {
class UITexture;
}

// The maker's logo: shown at start-up and again after a language change or a log-out;
// the end of its clip closes it, and whoever opened it continues in its dispose callback.
class UILogo : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UILogo)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }

  // The end event of the logo clip.
  void EndAnimation();
  // Restart steps for the settings screen, run while the logo shows.
  void ChangeLanguage();
  void LogOut();
  // Closes every screen of the game but the title (and this logo).
  void UIClear();

  std::string kSTRING_SERVER_DIRECTORY = "Scripts/STRING_SERVER";
  std::string kSTRING_LOCAL_DIRECTORY = "Scripts/STRING_LOCAL";
  std::string kGAME_LOGO_PATH = "Textures/Logo/{0}/Game_Logo";

 private:
  engine::Ref<ui::UITexture> m_TextureOfLogo;
};
