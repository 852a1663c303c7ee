/*
 * Shows one reward in an item slot borrowed from the pool. Initialization prepares the pool,
 * UpdateUI takes the slot and fills it, and OnEscapeEvent returns it and closes the popup.
 */
#include "screens/schedule/UIScheduleSearchRewardPopup.h"

#include "app/Constants.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "screens/common/UIItemSlot.h"

void UIScheduleSearchRewardPopup::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TransOfItem", m_TransOfItem);
}

bool UIScheduleSearchRewardPopup::InvokeMethod(const std::string& method,
                                               const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIScheduleSearchRewardPopup::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  Quillmark::PoolManager::Instance()->Create<UIItemSlot>(Constants::kPREFAB_UI_COMMON_ITEM_SLOT, 1);
}

// Meant for one call per showing, as m_ItemSlot remembers a single slot. If the pool gives none,
// the popup opens without an item.
void UIScheduleSearchRewardPopup::UpdateUI(const RewardData& reward) {
  m_ItemSlot = Quillmark::PoolManager::Instance()->Pop<UIItemSlot>(m_TransOfItem.Get());
  if (m_ItemSlot) m_ItemSlot->UpdateUI(reward.INDEX, reward.QTY, false, {});
}

void UIScheduleSearchRewardPopup::OnEscapeEvent() {
  // The slot is returned before the popup is popped, and the pointer is cleared so that a repeated
  // event can't return it twice.
  if (m_ItemSlot) m_ItemSlot->DisposeObject();
  m_ItemSlot = nullptr;
  Quillmark::GameManager::Instance()->Pop(this);
}
