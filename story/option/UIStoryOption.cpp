/*
 * Drives the option bar: touches arrive by method name through InvokeMethod and act on the story
 * interpreter, which is looked up in the scene for each use. The auto mode lives in the
 * interpreter alone; the bar only mirrors it in its icon, on Show and on a ChangeAuto message. The
 * backlog and shadow layers are pushed in Initialization and popped in DisposeObject.
 */
#include "story/option/UIStoryOption.h"

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "story/backlog/UIStoryLog.h"
#include "story/interpreter/VNScriptInterpreter.h"
#include "story/option/UIStoryShadow.h"

using Quillmark::GameManager;

namespace {

constexpr const char* kPREFAB_UI_STORY_LOG = "Prefabs/UI/VisualNovel/UIStoryLog";
constexpr const char* kPREFAB_UI_STORY_SHADOW = "Prefabs/UI/VisualNovel/UIStoryShadow";

void PlayConfirm() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1);
}

}  // namespace

Quillmark::VNScriptInterpreter* UIStoryOption::Story() const {
  return GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
}

// A missing story counts as auto off, so callers need no null check of their own.
Quillmark::kAUTO UIStoryOption::Auto() const {
  const Quillmark::VNScriptInterpreter* story = Story();
  return story ? story->Auto() : Quillmark::kAUTO::None;
}

void UIStoryOption::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_SpriteOfAutoIcon", m_SpriteOfAutoIcon);
  v.Field("m_LabelOfFrame", m_LabelOfFrame);
  v.Field("m_RootOfEscape", m_RootOfEscape);
  v.Field("kSTOP_ICON_IMAGE_NAME", kSTOP_ICON_IMAGE_NAME);
  v.Field("kAUTO_ICON_IMAGE_NAME", kAUTO_ICON_IMAGE_NAME);
}

// Names must match to the letter, including the small s in OnTouchskip; an unknown name returns
// false.
bool UIStoryOption::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchChangeAuto") {
    OnTouchChangeAuto();
  } else if (method == "OnTouchLog") {
    OnTouchLog();
  } else if (method == "OnTouchskip") {
    OnTouchskip();
  } else {
    return false;
  }
  return true;
}

void UIStoryOption::Initialization() {
  GameManager* screens = GameManager::Instance();
  // Both layers are pushed before the closing Hide, which also hides the shadow.
  screens->Push<UIStoryLog>(kPREFAB_UI_STORY_LOG);
  screens->Push<UIStoryShadow>(kPREFAB_UI_STORY_SHADOW);
  if (screens->GetLayer("UIValidClient")) {
    if (engine::GameObject* escape = m_RootOfEscape.Get()) escape->SetActive(false);
  }
  Hide();
}

void UIStoryOption::Show() {
  SLayer::Show();
  GameManager::Instance()->Show<UIStoryShadow>();
  // The mode may have changed while the bar was hidden, so the icon is read afresh.
  UpdateAutoIcon();
}

void UIStoryOption::Hide() {
  SLayer::Hide();
  GameManager::Instance()->Hide<UIStoryShadow>();
}

void UIStoryOption::UpdateAutoIcon() {
  ui::UISprite* icon = m_SpriteOfAutoIcon.Get();
  if (!icon) return;
  switch (Auto()) {
    case Quillmark::kAUTO::Fast:
      icon->SetSpriteName(kAUTO_ICON_IMAGE_NAME);
      break;
    case Quillmark::kAUTO::None:
      icon->SetSpriteName(kSTOP_ICON_IMAGE_NAME);
      break;
    // Other modes keep the picture already shown.
    default:
      break;
  }
}

// Switches between None and Fast and leaves other modes alone. The icon is not set here; it
// follows when ChangeAuto arrives.
void UIStoryOption::OnTouchChangeAuto() {
  PlayConfirm();
  Quillmark::VNScriptInterpreter* story = Story();
  if (!story) return;
  if (story->Auto() == Quillmark::kAUTO::None) {
    story->SetAuto(Quillmark::kAUTO::Fast);
  } else if (story->Auto() == Quillmark::kAUTO::Fast) {
    story->SetAuto(Quillmark::kAUTO::None);
  }
}

void UIStoryOption::OnTouchLog() {
  PlayConfirm();
  // Auto play is switched off first, so the story does not run on behind the backlog.
  if (Auto() != Quillmark::kAUTO::None) OnTouchChangeAuto();
  GameManager::Instance()->Show<UIStoryLog>();
  GetScene().GetInput().ResetInputAxes();
}

void UIStoryOption::OnTouchskip() {
  if (Quillmark::VNScriptInterpreter* story = Story()) story->Skip();
}

void UIStoryOption::Notify(const Quillmark::EnumMessage& message) {
  // A message that does not parse as kNOTIFY gives an empty optional, which equals neither value
  // and is ignored.
  std::optional<kNOTIFY> notify = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (notify == kNOTIFY::ChangeAuto) UpdateAutoIcon();
  // OnTouchChangeAuto is a toggle: without the check, a pause with auto off would turn it on.
  if (notify == kNOTIFY::Pause && Auto() != Quillmark::kAUTO::None) {
    OnTouchChangeAuto();
  }
}

void UIStoryOption::DisposeObject() {
  GameManager::Instance()->Pop<UIStoryLog>();
  GameManager::Instance()->Pop<UIStoryShadow>();
  SLayer::DisposeObject();
}
