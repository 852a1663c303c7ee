/*
 * Shows one row of goods and handles its tap. UpdateUI lets BaseItemSlot do its part and then adds
 * the sold-out mark; OnTouchSlot has the shop clear the old selection before it selects the row.
 */
#include "screens/shop/UIShopSlot.h"

#include <utility>

#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "screens/shop/UIShop.h"

void UIShopSlot::VisitFields(engine::FieldVisitor& v) {
  BaseItemSlot::VisitFields(v);
  v.Field("m_RootOfSoldOut", m_RootOfSoldOut);
}

bool UIShopSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UIShopSlot::UpdateUI(const ShopData& shopData, bool isActiveSelect, Callback callback) {
  BaseItemSlot::UpdateUI(shopData, isActiveSelect, std::move(callback));
  IsSoldOut(TableManager::Instance()->GetIsSoldOut(shopData.INDEX));
}

void UIShopSlot::OnTouchSlot() {
  if (!m_IsActiveSelect) return;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // Must come before IsSelect(true): the shop's DeactiveSelect unmarks every row in its list, this
  // one included.
  Quillmark::GameManager::Instance()->Notify<UIShop>(UIShop::kNOTIFY::DeactiveSelect);
  IsSelect(true);
}

void UIShopSlot::IsSoldOut(bool value) {
  m_IsSoldOut = value;
  if (m_RootOfSoldOut) m_RootOfSoldOut->SetActive(value);
}

void UIShopSlot::DisposeObject() {
  BaseItemSlot::DisposeObject();
  // The base clean-up runs first, as the slot may be popped again once it is in the pool.
  Quillmark::PoolManager::Instance()->Push<UIShopSlot>({this});
}
