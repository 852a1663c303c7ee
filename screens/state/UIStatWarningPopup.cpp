/*
 * Fills a grid with pooled life-stat bars when the popup opens, then leaves by one of two ways
 * that reach InvokeMethod as method names. OnEscapeEvent runs the stored callback and closes;
 * OnTouchBag drops the callback, closes, and sends the player to the bag or, with no necessity
 * item, to the shop. Both ways remove the popup with Pop, and DisposeObject gives up the bars and
 * whatever callback is left.
 */
#include "screens/state/UIStatWarningPopup.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "net/packets/PacketToast.h"
#include "screens/bag/UIBagStatBarSlot.h"
#include "screens/common/UIBottomBar.h"
#include "services/analytics/AppEventManager.h"

void UIStatWarningPopup::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_GridOfStat", m_GridOfStat);
}

bool UIStatWarningPopup::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else if (method == "OnTouchBag") {
    OnTouchBag();
  } else {
    return false;
  }
  return true;
}

void UIStatWarningPopup::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  Quillmark::PoolManager::Instance()->Create<UIBagStatBarSlot>(
      Constants::kPREFAB_UI_BAG_STAT_BAR_SLOT, 4);
  for (const Stat* stat :
       DataManager::Instance()->GetUserStateTypeList(StateTableData::kTYPE::LIFE_STAT)) {
    auto* bar =
        Quillmark::PoolManager::Instance()->Pop<UIBagStatBarSlot>(&m_GridOfStat->transform());
    // With no bar to be had the loop stops, and the grid shows the stats placed so far.
    if (!bar) break;
    bar->UpdateUI(*stat);
    m_ListOfStatSlot.push_back(bar);
  }
  m_GridOfStat->Reposition();
}

void UIStatWarningPopup::OnEscapeEvent() {
  // The exchange empties the member before the call, so a stored callback runs at most once even
  // if it leads back here.
  if (auto callback = std::exchange(m_EscapeCallback, {})) callback();
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::Instance()->Pop(this);
}

void UIStatWarningPopup::OnTouchBag() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::OPEN_BAG, 1.0f);
  // Cleared before Pop, so closing towards the bag cannot set off the continue action.
  m_EscapeCallback = nullptr;
  Quillmark::GameManager::Instance()->Pop(this);
  if (DataManager::Instance()->GetUserItemTypeList(ItemTableData::kTYPE::Necessity).empty()) {
    // Nothing to use: the toast's end leads to the shop.
    ShowPacketToast(kTEXT_NO_NECESSITY, [] {
      Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::TOAST, 1.0f);
      Quillmark::GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveShop);
    });
    return;
  }
  Quillmark::AppEventManager::Instance()->ButtonEventLog(
      Quillmark::AppEventManager::kBUTTON_TYPE::StateDanger);
  Quillmark::GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveBag);
}

void UIStatWarningPopup::DisposeObject() {
  m_EscapeCallback = nullptr;
  Quillmark::GameManager::DisposeObjectList(m_ListOfStatSlot);
  SLayer::DisposeObject();
}
