/*
 * Fills a pooled option button from a VNSelectData record and turns a tap on it into a jump in the
 * story. UpdateUI stores the record and sets the caption, InvokeMethod routes the tap by name to
 * OnTouch, and DisposeObject drops the record before handing the button back to the pool. The
 * stored record marks the button as live, so OnTouch does nothing without it.
 */
#include "story/choice/UISelectSlot.h"

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "story/choice/UISelect.h"
#include "story/interpreter/VNScriptInterpreter.h"

namespace {

Quillmark::VNScriptInterpreter* Interpreter(const engine::Component& from) {
  return from.GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
}

}  // namespace

void UISelectSlot::VisitFields(engine::FieldVisitor& v) {
  UIBaseSelectSlot::VisitFields(v);
  v.Field("m_RootOfObject", m_RootOfObject);
  v.Field("m_RootOfAd", m_RootOfAd);
  v.Field("kLABEL_WIDTH", kLABEL_WIDTH);
}

bool UISelectSlot::InvokeMethod(const std::string& method,
                                const engine::MethodArgument& /*argument*/) {
  // The name must match exactly; for other names nothing runs and the result is false.
  if (method != "OnTouch") return false;
  OnTouch();
  return true;
}

void UISelectSlot::DisposeObject() {
  m_Data.reset();
  Quillmark::PoolManager::Instance()->Push<Quillmark::UIBaseSelectSlot>({this});
}

void UISelectSlot::UpdateUI(const VNSelectData& data) {
  m_Data = data;
  for (const auto& root : {m_RootOfPay, m_RootOfObject, m_RootOfAd}) {
    if (root) root->SetActive(false);
  }
  if (ui::UILabel* label = m_LabelOfText.Get()) {
    label->SetWidth(kLABEL_WIDTH);
    Quillmark::VNScriptInterpreter* interpreter = Interpreter(*this);
    // Without an interpreter the caption is set to an empty string, so a reused button does not
    // keep its former text.
    label->SetText(interpreter ? interpreter->GetText(data.BUTTON_INDEX) : std::string());
  }
  Show();
}

// The option is read before the layer hides: hiding releases this button and its record.
void UISelectSlot::OnTouch() {
  // A button that was disposed, or not filled yet, holds no record and ignores the tap.
  if (!m_Data) return;
  const int32_t captionIndex = m_Data->BUTTON_INDEX;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  if (UISelect* layer = gameObject().GetComponentInParent<UISelect>()) {
    layer->Notify(UISelect::kNOTIFY::PauseTimer);
    layer->Notify(UISelect::kNOTIFY::StopTimer);
    layer->Hide();
  }
  if (Quillmark::VNScriptInterpreter* interpreter = Interpreter(*this)) {
    interpreter->MoveToSelect(captionIndex,
                              Quillmark::VNScriptInterpreter::NextIndex(captionIndex));
  }
}
