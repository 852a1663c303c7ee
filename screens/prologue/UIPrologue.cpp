/*
 * Scrolls the prologue text upward and closes the screen once the text has passed a limit.
 * Initialization sets the text and works out the limit; Update then moves the label and reveals
 * the skip object after a delay.
 */
#include "screens/prologue/UIPrologue.h"

#include "engine/templates/Fields.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextManager.h"
#include "ui/UILabel.h"

using namespace Quillmark;

void UIPrologue::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_LabelOfPrologue", m_LabelOfPrologue);
  visitor.Field("m_RootOfSkip", m_RootOfSkip);
  visitor.Field("kPROLOGUE_SPEED", kPROLOGUE_SPEED);
  visitor.Field("kPROLOGUE_SKIP_TIME", kPROLOGUE_SKIP_TIME);
  visitor.Field("kPROLOGUE_SKIP_SPEED", kPROLOGUE_SKIP_SPEED);
}

bool UIPrologue::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSkip") return false;
  OnTouchSkip();
  return true;
}

void UIPrologue::Initialization() {
  SLayer::Initialization();
  if (engine::GameObject* skip = m_RootOfSkip.Get()) skip->SetActive(false);
  ui::UILabel* label = m_LabelOfPrologue.Get();
  if (!label) return;
  // The prologue is shown before the bundles exist: its text is a local one.
  label->SetText(TextManager::Instance()->GetLocalText(kTEXT_PROLOGUE));
  const GameManager& screens = *GameManager::Instance();
  // Comes after SetText, since the height depends on the text. A screen height of 1280, no extra
  // pixels and a label of 900 give 640 + 900 = 1540.
  m_LimitY = (screens.GameScreenSize().y + screens.FixPixel().y) / 2 + label->MeasuredHeight();
}

void UIPrologue::Update() {
  m_Time += GetScene().GetTime().DeltaTime();
  if (m_Time > kPROLOGUE_SKIP_TIME) {
    if (engine::GameObject* skip = m_RootOfSkip.Get()) skip->SetActive(true);
  }
  ui::UILabel* label = m_LabelOfPrologue.Get();
  if (!label) return;
  engine::Vec3& position = label->transform().localPosition;
  // Skipping changes the speed alone; the screen still ends through the limit check below.
  position.y += m_IsSkip ? kPROLOGUE_SKIP_SPEED : kPROLOGUE_SPEED;
  if (position.y > m_LimitY) GameManager::Instance()->Pop(this);
}
