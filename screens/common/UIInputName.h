#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

namespace ui {
class UIInput;
class UILabel;
class UISprite;
}  // namespace ui

// Entry of the player's name: checked on confirm (2 to 12 Latin letters, digits or Hangul),
// confirmed in a yes/no popup and stored through the name packet. It cannot be left with
// the back key while the player has no name.
class UIInputName : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIInputName)

 public:
  static constexpr int32_t kTEXT_PLACEHOLDER = 1;
  static constexpr int32_t kTEXT_CONFIRM = 1623;
  static constexpr int32_t kTEXT_STORED = 1624;
  static constexpr int32_t kTEXT_NAME_REQUIRED = 1625;
  static constexpr int32_t kTEXT_INVALID = 5013;
  static constexpr size_t kMIN_LENGTH = 2;
  static constexpr size_t kMAX_LENGTH = 12;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;

  void OnTouchConfirm();
  // Checks the text as tapped; an empty text puts the placeholder name into the field,
  // which is then checked for its length only.
  bool IsValidate(const std::string& text);
  // The character when a name may hold it, else 0.
  static char16_t GetValidateChar(char16_t c);

  std::string kDEFAULT_BG_IMAGE_NAME = "Loading";
  std::string kCONFIG_BG_IMAGE_NAME = "BG_Black";
  float kCONFIG_BG_ALPHA = 0.86f;

 private:
  void ShowPlaceholder();
  void StoreName(const std::string& name);

  engine::Ref<ui::UIInput> m_InputOfName;
  engine::Ref<ui::UILabel> m_LabelOfPlaceholder;
  engine::Ref<ui::UISprite> m_SpriteOfBG;
  std::string m_Placeholder;
  engine::Connection m_ChangeConnection;
};
