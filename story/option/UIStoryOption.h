#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "story/interpreter/kAUTO.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

namespace Quillmark {
class VNScriptInterpreter;
}

// The strip the player touches during a story: the auto switch, the backlog button and
// skip. Its hit areas carry the tag StoryOption, so the story never reads taps on it; it
// never takes the back key and is never the top layer.
class UIStoryOption : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIStoryOption)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (ChangeAuto, 0), (Pause, 1))

  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void Show() override;
  void Hide() override;
  void Notify(const Quillmark::EnumMessage& message) override;
  // Opens the backlog and the shadow; the layer base's set-up is not run.
  void Initialization() override;

  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;

  void OnTouchChangeAuto();
  void OnTouchLog();
  void OnTouchskip();

  std::string kSTOP_ICON_IMAGE_NAME = "icon_episode_stop";
  std::string kAUTO_ICON_IMAGE_NAME = "icon_episode_auto";

 private:
  Quillmark::VNScriptInterpreter* Story() const;
  Quillmark::kAUTO Auto() const;
  void UpdateAutoIcon();

  engine::Ref<ui::UISprite> m_SpriteOfAutoIcon;
  engine::Ref<ui::UILabel> m_LabelOfFrame;
  engine::Ref<engine::GameObject> m_RootOfEscape;
};
