/*
 * Counts toasts as they are shown and disposed to decide how high the next one draws. Show hides
 * the inner panel, places it above earlier toasts, sets the text and waits out the delay before
 * ShowContent reveals the panel and runs the callback. The animation's end arrives by name through
 * InvokeMethod and leads to DisposeObject, which updates the shared counters and returns the toast
 * to its pool.
 */
#include "framework/widgets/UIToast.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextManager.h"

namespace Quillmark {

void UIToast::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_LabelText", m_LabelText);
  visitor.Field("m_SpriteBG", m_SpriteBG);
  visitor.Field("m_RootOfPanel", m_RootOfPanel);
}

bool UIToast::InvokeMethod(const std::string& method, const engine::MethodArgument& /*argument*/) {
  if (method == "EndCallback") return EndCallback(), true;
  return false;
}

void UIToast::Show(const std::string& text, Callback callback, float delay) {
  ui::UIPanel* inner = m_RootOfPanel.Get();
  if (inner) inner->gameObject().SetActive(false);
  SLayer::Show();
  ++m_Count;
  m_IsCounted = true;
  // Zero means not read yet; the first toast whose own panel has another depth sets the base for
  // later ones.
  if (m_Depth == 0) {
    if (ui::UIPanel* own = CacheGameObject().GetComponent<ui::UIPanel>()) m_Depth = own->Depth();
  }
  if (inner) inner->SetDepth(m_Depth + m_Count);
  if (ui::UILabel* label = m_LabelText.Get()) {
    label->SetText(text);
    label->SizeToText();
  }
  RunAfter(delay, [this, callback = std::move(callback)] { ShowContent(callback); });
}

void UIToast::Show(int32_t textCode, bool isLocal, Callback callback, float delay) {
  TextManager* texts = TextManager::Instance();
  Show(isLocal ? texts->GetLocalText(textCode) : texts->GetBundleText(textCode),
       std::move(callback), delay);
}

void UIToast::DisposeObject() {
  // A toast ended twice (its animation and a caller) counts as finished once.
  if (std::exchange(m_IsCounted, false)) ++m_DisposeCount;
  // The counters restart only when no toast is up: with base depth 10 and three shown, two of them
  // finished, the next still draws at 14, above the one left.
  if (m_DisposeCount >= m_Count) {
    m_Count = 0;
    m_DisposeCount = 0;
  }
  PoolManager::Instance()->Push<UIToast>({this});
}

const std::string& UIToast::Text() const {
  static const std::string kNone;
  ui::UILabel* label = m_LabelText.Get();
  return label ? label->Text() : kNone;
}

int UIToast::InnerDepth() const {
  ui::UIPanel* inner = m_RootOfPanel.Get();
  return inner ? inner->Depth() : 0;
}

void UIToast::ShowContent(const Callback& callback) {
  if (ui::UIPanel* inner = m_RootOfPanel.Get()) inner->gameObject().SetActive(true);
  if (callback) callback();
}

}  // namespace Quillmark
