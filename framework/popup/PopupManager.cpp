/*
 * Builds message boxes from pooled popups in a fixed order: take a popup, set its text, wire
 * buttons and back key, then show it. The public forms differ in where the text comes from and
 * which helper finishes the job, ShowOneButton or ShowTwoButtons. Caller callbacks are wrapped so
 * that the button sound plays first; closing is left to the popup and its buttons. When the pool
 * yields no popup, the forms return null and their callbacks never run.
 */
#include "framework/popup/PopupManager.h"

#include "engine/core/Ref.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"

namespace Quillmark {
namespace {

// Indexes into the button's m_ButtonSpriteList, so they must match the order of the styles in the
// button template.
constexpr int kCANCEL_STYLE = 0;
constexpr int kCONFIRM_STYLE = 1;

void PlayEffect(const std::string& key) {
  SoundManager::Instance()->PlayEffect(key, 1);
}

}  // namespace

// The codes are read while buttons are being wired, so a change shows from the next popup on.
void PopupManager::SetBtnText(int32_t confirmCode, int32_t cancelCode) {
  m_BtnConfirmTextCode = confirmCode;
  m_BtnCencelTextCode = cancelCode;
}

void PopupManager::SetBtnSFX(std::string confirmKey, std::string cancelKey) {
  m_BtnConfirmSFX = std::move(confirmKey);
  m_BtnCancelSFX = std::move(cancelKey);
}

// A null popup is passed on, since ShowOneButton checks for it again and returns null.
UIPopUp* PopupManager::ShowPopup(int32_t bundleCode, bool dontEscape, Callback confirm) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainBundleText(bundleCode);
  return ShowOneButton(popup, dontEscape, std::move(confirm));
}

UIPopUp* PopupManager::ShowLocalPopup(int32_t localCode, bool dontEscape, Callback confirm) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainLocalText(localCode);
  return ShowOneButton(popup, dontEscape, std::move(confirm));
}

UIPopUp* PopupManager::ShowPopup(const std::string& text, bool dontEscape, Callback confirm) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainStringText(text);
  return ShowOneButton(popup, dontEscape, std::move(confirm));
}

UIPopUp* PopupManager::ShowLocalYesNoPopup(int32_t localCode, bool dontEscape, Callback confirm,
                                           Callback cancel) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainLocalText(localCode);
  return ShowTwoButtons(popup, dontEscape, ConfirmAction(std::move(confirm)), std::move(cancel));
}

UIPopUp* PopupManager::ShowLocalYesNoPopup(const std::string& text, bool dontEscape,
                                           Callback confirm, Callback cancel) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainStringText(text);
  return ShowTwoButtons(popup, dontEscape, ConfirmAction(std::move(confirm)), std::move(cancel));
}

UIPopUp* PopupManager::ShowYesNoPopup(int32_t bundleCode, Callback confirm, Callback cancel) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainBundleText(bundleCode);
  return ShowTwoButtons(popup, false, ConfirmAction(std::move(confirm)), std::move(cancel));
}

UIPopUp* PopupManager::ShowYesNoPopup(const std::string& text, Callback confirm, Callback cancel) {
  UIPopUp* popup = TakePopup();
  if (popup) popup->MainStringText(text);
  return ShowTwoButtons(popup, false, ConfirmAction(std::move(confirm)), std::move(cancel));
}

// The right button gets ExitAction instead of ConfirmAction, so the confirm sound is not played
// here.
UIPopUp* PopupManager::ShowExitYesNoPopup(int32_t bundleCode, Callback exit, Callback cancel) {
  UIPopUp* popup = TakePopup();
  if (!popup) return nullptr;
  popup->MainBundleText(bundleCode);
  return ShowTwoButtons(popup, false, ExitAction(popup, std::move(exit)), std::move(cancel));
}

// The sound comes before the pop, so it is requested even when no popup can be taken.
UIPopUp* PopupManager::TakePopup() const {
  PlayEffect(m_ShowSFX);
  return PoolManager::Instance()->Pop<UIPopUp>();
}

UIPopUp* PopupManager::ShowOneButton(UIPopUp* popup, bool dontEscape, Callback confirm) const {
  if (!popup) return nullptr;
  Callback action = ConfirmAction(std::move(confirm));
  popup->ButtonLocalSetting(m_BtnConfirmTextCode, kCONFIRM_STYLE, action);
  popup->DontEscapeEvent(dontEscape);
  // The back key shares the button's action, so both ways out count as confirming. It is replaced
  // on each showing because a reused popup still holds its last escape callback if a button closed
  // it.
  popup->EscapeEventSetting(action);
  popup->Show();
  return popup;
}

UIPopUp* PopupManager::ShowTwoButtons(UIPopUp* popup, bool dontEscape, Callback right,
                                      Callback cancel) const {
  if (!popup) return nullptr;
  Callback cancelAction = CancelAction(std::move(cancel));
  // Left goes first, so the popup's button list holds cancel before confirm.
  popup->LeftButtonLocalSetting(m_BtnCencelTextCode, kCANCEL_STYLE, cancelAction);
  popup->RightButtonLocalSetting(m_BtnConfirmTextCode, kCONFIRM_STYLE, std::move(right));
  popup->DontEscapeEvent(dontEscape);
  popup->EscapeEventSetting(cancelAction);
  popup->Show();
  return popup;
}

// The sound key is copied into the callback, so a later SetBtnSFX does not alter a popup already
// open.
PopupManager::Callback PopupManager::ConfirmAction(Callback confirm) const {
  return [sound = m_BtnConfirmSFX, confirm = std::move(confirm)] {
    PlayEffect(sound);
    if (confirm) confirm();
  };
}

PopupManager::Callback PopupManager::CancelAction(Callback cancel) const {
  return [sound = m_BtnCancelSFX, cancel = std::move(cancel)] {
    PlayEffect(sound);
    if (cancel) cancel();
  };
}

// Runs on the tap but only stores the exit callback in the popup; the button's close action
// follows and DisposeObject then runs it. The popup is held through a Ref and checked again, since
// the tap comes long after wiring.
PopupManager::Callback PopupManager::ExitAction(UIPopUp* popup, Callback exit) {
  return [target = engine::Ref<UIPopUp>(popup), exit = std::move(exit)] {
    UIPopUp* shown = target.Get();
    if (!shown) return;
    shown->ExitEventSetting([exit] {
      if (exit) exit();
    });
  };
}

}  // namespace Quillmark
