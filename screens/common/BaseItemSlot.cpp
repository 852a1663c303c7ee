/*
 * Fills an item slot from a plain code and quantity, a shop row or a gallery row. The shop and
 * gallery overloads keep a copy of their row and then go through the item overload, which sets
 * code, quantity, selection and callback. Visibility follows the quantity, so each fill also shows
 * or hides the slot.
 */
#include "screens/common/BaseItemSlot.h"

#include <string>
#include <utility>

#include "engine/templates/Fields.h"
#include "framework/util/TextExtension.h"

void BaseItemSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SpriteOfItem", m_SpriteOfItem);
  v.Field("m_SpriteOfItemPrice", m_SpriteOfItemPrice);
  v.Field("m_LabelOfItemPrice", m_LabelOfItemPrice);
  v.Field("m_RootOfQty", m_RootOfQty);
  v.Field("m_LabelOfQty", m_LabelOfQty);
  v.Field("m_RootOfSelect", m_RootOfSelect);
}

void BaseItemSlot::UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect, Callback callback) {
  m_ItemCode = itemCode;
  Qty(qty);
  m_IsActiveSelect = isActiveSelect;
  // Deselecting runs no callback, so a callback left from an earlier fill stays silent here.
  IsSelect(false);
  m_Callback = std::move(callback);
  if (m_SpriteOfItem) m_SpriteOfItem->SetSpriteName(std::to_string(itemCode));
}

void BaseItemSlot::UpdateUI(const ShopData& shopData, bool isActiveSelect, Callback callback) {
  m_ShopData = shopData;
  // The offset keeps text order equal to number order for sort orders 0 to 899: 2 and 10 become
  // "102" and "110", while a bare "10" would sort before "2".
  CacheGameObject().SetName(std::to_string(shopData.SORT_ORDER + 100));
  // Reads m_ShopData, so the row has to be stored first.
  UpdatePrice();
  UpdateUI(shopData.INDEX, 1, isActiveSelect, std::move(callback));
}

void BaseItemSlot::UpdateUI(const GalleryTableData& galleryData, bool isActiveSelect,
                            Callback callback) {
  m_GalleryData = galleryData;
  UpdateUI(galleryData.REWARD.ITEM_CODE, 1, isActiveSelect, std::move(callback));
}

void BaseItemSlot::UpdatePrice() {
  const PayData& pay = m_ShopData->PAY;
  // Only a price with both code and quantity at zero is skipped, and the price widgets then keep
  // what they showed.
  if (pay.ITEM_CODE == 0 && pay.QTY == 0) return;
  if (m_SpriteOfItemPrice) m_SpriteOfItemPrice->SetSpriteName(std::to_string(pay.ITEM_CODE));
  if (m_LabelOfItemPrice) {
    m_LabelOfItemPrice->SetText(Quillmark::TextExtension::ParseToCashFormat(pay.QTY));
  }
}

void BaseItemSlot::Qty(int32_t value) {
  m_Qty = value;
  if (value <= 0) {
    Hide();
    return;
  }
  if (m_LabelOfQty) {
    if (m_RootOfQty) m_RootOfQty->SetActive(value != 1);
    if (value != 1) m_LabelOfQty->SetText(std::to_string(value));
  }
  Show();
}

void BaseItemSlot::IsSelect(bool value) {
  m_IsSelect = value;
  // With isActiveSelect false the highlight stays off, yet the selection is still recorded and the
  // callback still runs.
  if (m_RootOfSelect) m_RootOfSelect->SetActive(m_IsActiveSelect && m_IsSelect);
  if (value && m_Callback) m_Callback(m_ItemCode);
}

void BaseItemSlot::DisposeObject() {
  m_Qty = 0;
  Hide();
}
