#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/TouchHandler.h"

namespace ui {

class UILabel;

// A text field: a tap selects it and opens text entry (SDL text input through the
// window host); typed text is appended up to the character limit (in characters, not
// bytes), backspace removes the last character, and Enter submits (OnSubmit with the
// value) and deselects. A press elsewhere deselects without submitting.
class UIInput : public engine::Component, public TouchHandler {
 public:
  std::string TypeName() const override { return "UIInput"; }
  void VisitFields(engine::FieldVisitor& v) override;

  const std::string& Value() const { return m_Value; }
  void SetValue(std::string value);
  int CharacterLimit() const { return m_CharacterLimit; }
  void SetCharacterLimit(int limit) { m_CharacterLimit = limit < 0 ? 0 : limit; }
  void SetLabel(UILabel* label);
  bool IsSelected() const { return m_Selected; }
  void SetSelected(bool selected);

  engine::Event<const std::string&>& OnSubmit() { return m_OnSubmit; }
  engine::Event<const std::string&>& OnChange() { return m_OnChange; }

  void OnClick() override { SetSelected(true); }

 protected:
  void Update() override;
  void OnDisable() override { SetSelected(false); }

 private:
  void ShowValue();
  // Drops characters past the limit.
  std::string Limited(std::string text) const;

  std::string m_Value;
  int m_CharacterLimit = 0;  // 0: no limit
  engine::Ref<UILabel> m_Label;
  bool m_Selected = false;
  engine::Event<const std::string&> m_OnSubmit;
  engine::Event<const std::string&> m_OnChange;
};

// Number of UTF-8 characters in a text.
size_t Utf8Length(const std::string& text);

}  // namespace ui
