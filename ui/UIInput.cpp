/*
 * While selected, a field takes the pending typing from the shared text entry each frame, edits a
 * copy of its value and stores it through SetValue. That path applies the limit, refreshes the
 * label and raises the change event. Presses elsewhere are checked before any typing is taken.
 */
#include "ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextEntry.h"
#include "engine/templates/Fields.h"
#include "ui/UICamera.h"
#include "ui/UILabel.h"

namespace ui {
namespace {

bool IsContinuation(char c) {
  // UTF-8 continuation bytes have the top bits 10; the mask keeps just those two bits.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Drops the continuation bytes and then their lead byte, so a two-byte letter such as C3 A9 goes
// as a whole. An empty text stays empty.
void PopCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

size_t Utf8Length(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

void UIInput::VisitFields(engine::FieldVisitor& v) {
  v.Field("value", m_Value);
  v.Field("characterLimit", m_CharacterLimit);
  v.Field("label", m_Label);
}

void UIInput::SetValue(std::string value) {
  value = Limited(std::move(value));
  // Compared after trimming, so typing into a full field raises no change event.
  if (value == m_Value) return;
  m_Value = std::move(value);
  ShowValue();
  m_OnChange.Raise(m_Value);
}

void UIInput::SetLabel(UILabel* label) {
  m_Label = label;
  ShowValue();
}

void UIInput::SetSelected(bool selected) {
  // Without this check, disabling an unselected field would switch off text entry for another one
  // in use.
  if (selected == m_Selected) return;
  m_Selected = selected;
  engine::TextEntry& entry = engine::TextEntry::Instance();
  entry.Take();  // text typed before selection belongs to nobody
  entry.SetWanted(selected);
}

std::string UIInput::Limited(std::string text) const {
  if (m_CharacterLimit <= 0) return text;
  while (Utf8Length(text) > static_cast<size_t>(m_CharacterLimit)) PopCharacter(text);
  return text;
}

void UIInput::ShowValue() {
  if (UILabel* label = m_Label.Get()) label->SetText(m_Value);
}

void UIInput::Update() {
  if (!m_Selected) return;
  for (const engine::Touch& touch : GetScene().GetInput().Touches()) {
    const UICamera* camera = UICamera::Main(GetScene());
    if (touch.phase != engine::TouchPhase::Began || !camera) continue;
    const auto hits = camera->Raycast(touch.position);
    if (hits.empty() || &hits.front().collider->gameObject() != &gameObject()) {
      // Leaves before the typing is read; SetSelected then discards whatever was pending in this
      // frame.
      return SetSelected(false);
    }
  }
  engine::TextEntry::Pending pending = engine::TextEntry::Instance().Take();
  std::string value = m_Value;
  for (int i = 0; i < pending.backspaces; ++i) PopCharacter(value);
  value += pending.text;
  SetValue(std::move(value));
  if (pending.submit) {
    // Deselected before the event, so a handler that selects the field again is not undone.
    SetSelected(false);
    m_OnSubmit.Raise(m_Value);
  }
}

}  // namespace ui
