#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/popup/UIPopUp.h"

namespace Quillmark {

// The facade every message box goes through: plays the popup sound, fills the popup from
// a text code or a literal text, wires its buttons and the back key to the callbacks and
// shows it. Every callback may be none; button texts always come from the local table.
// Each form answers the popup shown, or none when no popup could be taken.
class PopupManager : public SingletonObject<PopupManager> {
 public:
  using Callback = std::function<void()>;

  void SetBtnText(int32_t confirmCode, int32_t cancelCode);
  void SetBtnSFX(std::string confirmKey, std::string cancelKey);
  void SetShowSFX(std::string key) { m_ShowSFX = std::move(key); }
  int32_t GetBtnConfirmTextCode() const { return m_BtnConfirmTextCode; }
  int32_t GetBtnCancelTextCode() const { return m_BtnCencelTextCode; }

  // One button.
  UIPopUp* ShowPopup(int32_t bundleCode, bool dontEscape, Callback confirm);
  UIPopUp* ShowLocalPopup(int32_t localCode, bool dontEscape, Callback confirm);
  UIPopUp* ShowPopup(const std::string& text, bool dontEscape, Callback confirm);
  // Two buttons: cancel on the left, confirm on the right.
  UIPopUp* ShowLocalYesNoPopup(int32_t localCode, bool dontEscape, Callback confirm,
                               Callback cancel);
  UIPopUp* ShowLocalYesNoPopup(const std::string& text, bool dontEscape, Callback confirm,
                               Callback cancel);
  // Two buttons, always closable with the back key.
  UIPopUp* ShowYesNoPopup(int32_t bundleCode, Callback confirm, Callback cancel);
  UIPopUp* ShowYesNoPopup(const std::string& text, Callback confirm, Callback cancel);
  // The right button runs the exit callback only after the popup has closed.
  UIPopUp* ShowExitYesNoPopup(int32_t bundleCode, Callback exit, Callback cancel);

 private:
  friend class SingletonObject<PopupManager>;
  PopupManager() = default;

  // Plays the show sound and takes a popup from its pool.
  UIPopUp* TakePopup() const;
  UIPopUp* ShowOneButton(UIPopUp* popup, bool dontEscape, Callback confirm) const;
  UIPopUp* ShowTwoButtons(UIPopUp* popup, bool dontEscape, Callback right, Callback cancel) const;
  Callback ConfirmAction(Callback confirm) const;
  Callback CancelAction(Callback cancel) const;
  static Callback ExitAction(UIPopUp* popup, Callback exit);

  int32_t m_BtnConfirmTextCode = 1000;
  std::string m_BtnConfirmSFX;
  int32_t m_BtnCencelTextCode = 999;
  std::string m_BtnCancelSFX;
  std::string m_ShowSFX;
};

}  // namespace Quillmark
