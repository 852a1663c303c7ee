/*
 * Shows one text and closes with a click sound. The opener calls UpdateUI with the text's key
 * after the layer is set up; OnEscapeEvent, reached directly or by name through InvokeMethod,
 * removes the layer.
 */
#include "screens/schedule/UIScheduleEnding.h"

#include "engine/templates/Fields.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"

void UIScheduleEnding::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfDesc", m_LabelOfDesc);
}

bool UIScheduleEnding::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIScheduleEnding::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
}

// Takes a bundle text key, not the text itself, and can be called again to replace what is shown.
void UIScheduleEnding::UpdateUI(int32_t bundleTextIndex) {
  if (m_LabelOfDesc) {
    m_LabelOfDesc->SetText(Quillmark::TextManager::Instance()->GetBundleText(bundleTextIndex));
  }
}

// Only pops this layer and opens nothing, so the screen beneath it is what the player returns to.
void UIScheduleEnding::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  Quillmark::GameManager::Instance()->Pop(this);
}
