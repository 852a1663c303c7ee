#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "framework/popup/UIPopUpButton.h"
#include "ui/UILabel.h"

namespace Quillmark {

// The one message box: a text and one or two buttons, taken from its pool and given
// back when it closes. While shown it stands in the registry's escape-popup queue.
class UIPopUp : public SLayer {
  QM_COMPONENT(UIPopUp)

 public:
  using Callback = std::function<void()>;

  void VisitFields(engine::FieldVisitor& visitor) override;

  void MainStringText(const std::string& text);
  void MainLocalText(int32_t code);
  void MainBundleText(int32_t code);

  void ButtonStringSetting(const std::string& text, int styleIndex, Callback callback);
  void ButtonLocalSetting(int32_t code, int styleIndex, Callback callback);
  void ButtonBundleSetting(int32_t code, int styleIndex, Callback callback);
  void LeftButtonStringSetting(const std::string& text, int styleIndex, Callback callback);
  void LeftButtonLocalSetting(int32_t code, int styleIndex, Callback callback);
  void LeftButtonBundleSetting(int32_t code, int styleIndex, Callback callback);
  void RightButtonStringSetting(const std::string& text, int styleIndex, Callback callback);
  void RightButtonLocalSetting(int32_t code, int styleIndex, Callback callback);
  void RightButtonBundleSetting(int32_t code, int styleIndex, Callback callback);

  void EscapeEventSetting(Callback callback) { m_EscapeCallback = std::move(callback); }
  void DisposeEventSetting(Callback callback) { m_DisposeCallback = std::move(callback); }
  // The action to run once the popup has closed.
  void ExitEventSetting(Callback callback);
  void DontEscapeEvent(bool dontEscape) { m_IsDontEscapeEvent = dontEscape; }
  bool IsDontEscapeEvent() const { return m_IsDontEscapeEvent; }

  const std::string& MainText() const;
  const std::vector<UIPopUpButton*>& Buttons() const { return m_ButtonList; }

  void Show() override;
  void OnEscapeEvent() override;
  void DisposeObject() override;

 private:
  void ButtonSetting(engine::Vec3 position, const std::string& text, int styleIndex,
                     Callback callback);

  std::string m_ButtonPrefab;
  engine::Ref<engine::GameObject> m_ButtonParent;
  engine::Ref<ui::UILabel> m_LabelText;
  engine::Vec3 m_OneButtonPos;
  engine::Vec3 m_TwoButtonPos[2];  // left, right
  // Pooled buttons: they stay alive while attached (pools destroy idle instances only).
  std::vector<UIPopUpButton*> m_ButtonList;
  bool m_IsDontEscapeEvent = false;
  bool m_IsExitEvent = false;
  Callback m_ExitCallback;
  Callback m_DisposeCallback;
  Callback m_EscapeCallback;
};

}  // namespace Quillmark
