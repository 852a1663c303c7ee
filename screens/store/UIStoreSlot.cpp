/*
 * Shows one shop row and buys it on a tap. UpdateUI copies the row into the slot and fills the
 * widgets from it; OnTouchSlot, reached by name through InvokeMethod, sends that copy as a
 * purchase request, whose callback logs the payment event and shows a toast. DisposeObject clears
 * the row and puts the slot back in its pool for another offer.
 */
#include "screens/store/UIStoreSlot.h"

#include "data/tables/GameCodes.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"
#include "framework/util/TextExtension.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "services/analytics/AppEventManager.h"

namespace {

constexpr int32_t kBOUGHT_TOAST = 1518;

// The tap's sound follows what the offer gives.
kSOUND TouchSound(const ShopData& row) {
  // Only the first reward decides; a row without rewards counts as code 0.
  const int32_t reward = row.REWARD.empty() ? 0 : row.REWARD.front().ITEM_CODE;
  if (reward == static_cast<int32_t>(kITEM::Dia)) return kSOUND::BUTTON_DIA;
  if (reward == static_cast<int32_t>(kITEM::Coin)) return kSOUND::BUTTON_COIN;
  return kSOUND::BUTTON_CONFIRM;
}

}  // namespace

void UIStoreSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_LabelOfPrice", m_LabelOfPrice);
  v.Field("m_TransOfItemSlot", m_TransOfItemSlot);
  v.Field("m_SpriteOfItem", m_SpriteOfItem);
  v.Field("m_SpriteOfPriceIcon", m_SpriteOfPriceIcon);
  v.Field("m_RootOfSoldOut", m_RootOfSoldOut);
}

bool UIStoreSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UIStoreSlot::UpdateUI(const ShopData& row) {
  m_ShopData = row;
  // The offset keeps text order equal to number order for SORT_ORDER 0 to 899: 5 and 12 become
  // "105" and "112", while a plain "12" would sort before "5".
  CacheGameObject().SetName(std::to_string(row.SORT_ORDER + 100));
  if (m_LabelOfTitle)
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(row.INDEX));
  if (m_SpriteOfPriceIcon) {
    m_SpriteOfPriceIcon->SetEnabled(true);
    m_SpriteOfPriceIcon->SetSpriteName(std::to_string(row.PAY.ITEM_CODE));
  }
  if (m_LabelOfPrice)
    m_LabelOfPrice->SetText(Quillmark::TextExtension::ParseToCashFormat(row.PAY.QTY));
  if (m_SpriteOfItem) {
    m_SpriteOfItem->SetSpriteName(std::to_string(row.INDEX));
    m_SpriteOfItem->MakePixelPerfect();
  }
  if (m_RootOfSoldOut) m_RootOfSoldOut->SetActive(false);
  Show();
}

void UIStoreSlot::OnTouchSlot() {
  // A slot without a row, before UpdateUI or after DisposeObject, ignores the tap.
  if (!m_ShopData) return;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, TouchSound(*m_ShopData), 1.0f);
  // The event is copied into the callback because the slot may have lost or changed its row by the
  // time the purchase completes.
  NetworkManager::Instance()->ReqPurchase(
      *m_ShopData, Quillmark::BindToOwner(*this, [shopEvent = m_ShopData->APP_EVENT] {
        Quillmark::AppEventManager::Instance()->Payment(shopEvent);
        ShowToastWithEffect(kBOUGHT_TOAST);
      }));
}

void UIStoreSlot::DisposeObject() {
  m_ShopData.reset();
  Quillmark::PoolManager::Instance()->Push<UIStoreSlot>({this});
}
