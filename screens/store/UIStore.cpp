/*
 * Shows the offers of one currency as pooled slots in a scrolling grid. Opening pauses the
 * schedule's animation and sends HideUI to the top bar; the escape event resumes the animation,
 * and DisposeObject sends the matching ShowUI. Initialization does not choose a tab: UpdateUI has
 * to be called with one, and it swaps the title and the slots.
 */
#include "screens/store/UIStore.h"

#include <utility>

#include "app/Constants.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"
#include "screens/common/UITopBar.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/store/UIStoreSlot.h"

namespace {

constexpr int32_t kDIA_TITLE = 1511;
constexpr int32_t kCOIN_TITLE = 1512;

}  // namespace

void UIStore::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("m_Grid", m_Grid);
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
}

bool UIStore::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIStore::Initialization() {
  SLayer::Initialization();
  Quillmark::GameManager::Instance()->Notify<UIScheduleActive>(
      UIScheduleActive::kNOTIFY::PauseAnimation);
  Quillmark::PoolManager::Instance()->Create<UIStoreSlot>(Constants::kPREFAB_UI_STORE_SLOT, 1);
  Quillmark::GameManager::Instance()->Notify<UITopBar>(UITopBar::kNOTIFY::HideUI);
  // Remembers that HideUI was sent, so DisposeObject answers it with one ShowUI, however often it
  // runs.
  m_IsTopBarHidden = true;
}

void UIStore::UpdateUI(kSHOP_TYPE type) {
  // m_ShopType starts as None, so the first Dia or Coin request passes; asking for Coin again
  // while Coin shows leaves slots and scroll position alone.
  if (type == m_ShopType) return;
  m_ShopType = type;
  if (m_LabelOfTitle) {
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(
        type == kSHOP_TYPE::Dia ? kDIA_TITLE : kCOIN_TITLE));
  }
  // The old tab's slots are released first, so the pool can hand them out again for the new rows.
  DisposeSlots();
  for (const ShopData* row : TableManager::Instance()->GetShopTypeListData(type)) {
    auto* slot = Quillmark::PoolManager::Instance()->Pop<UIStoreSlot>(&m_Grid->transform());
    if (!slot) break;
    slot->UpdateUI(*row);
    m_ListOfStoreSlot.push_back(slot);
  }
  m_Grid->Reposition();
  // Without this the new tab would keep the scroll offset of the old one.
  if (m_ScrollView) m_ScrollView->ResetPosition();
}

void UIStore::DisposeSlots() {
  Quillmark::GameManager::DisposeObjectList(m_ListOfStoreSlot);
}

void UIStore::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Notify<UIScheduleActive>(
      UIScheduleActive::kNOTIFY::ResumeAnimation);
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::Instance()->Pop(this);
}

void UIStore::DisposeObject() {
  DisposeSlots();
  if (std::exchange(m_IsTopBarHidden, false)) {
    Quillmark::GameManager::Instance()->Notify<UITopBar>(UITopBar::kNOTIFY::ShowUI);
  }
  SLayer::DisposeObject();
}
