/*
 * Fills a grid with pooled rows, one for each kOFFERWALL_TYPE value, when the popup is
 * initialised, and hands them back when it is disposed. The back key pops the popup itself.
 */
#include "screens/common/UIFreeChargePopup.h"

#include "app/Constants.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "screens/common/UIFreeChargeSlot.h"

void UIFreeChargePopup::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_Grid", m_Grid);
  v.Field("m_ScrollView", m_ScrollView);
}

bool UIFreeChargePopup::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIFreeChargePopup::Initialization() {
  SLayer::Initialization();
  // The pool must exist before UpdateUI takes rows from it.
  Quillmark::PoolManager::Instance()->Create<UIFreeChargeSlot>(
      Constants::kPREFAB_UI_FREE_CHARGE_SLOT, 1);
  UpdateUI();
}

// Appends to the list without clearing it, so a second call would add a second set of rows.
void UIFreeChargePopup::UpdateUI() {
  for (kOFFERWALL_TYPE type : engine::EnumValues<kOFFERWALL_TYPE>()) {
    auto* slot = Quillmark::PoolManager::Instance()->Pop<UIFreeChargeSlot>(&m_Grid->transform());
    // When the pool gives no row, the list stays shorter and the layout still runs.
    if (!slot) break;
    slot->UpdateUI(type);
    m_ListOfFreeChargingSlot.push_back(slot);
  }
  m_Grid->Reposition();
  if (m_ScrollView) m_ScrollView->ResetPosition();
}

void UIFreeChargePopup::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
}

// The rows go back to their pool; the base's dispose callback is not run for this popup.
void UIFreeChargePopup::DisposeObject() {
  Quillmark::GameManager::DisposeObjectList(m_ListOfFreeChargingSlot);
}
