/*
 * Fills a reward slot through its base class and lays an obtained mark over it, a flag and an
 * optional object that change together.
 */
#include "screens/mail/UIMailItemSlot.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

void UIMailItemSlot::VisitFields(engine::FieldVisitor& v) {
  BaseItemSlot::VisitFields(v);
  v.Field("m_RootOfObtained", m_RootOfObtained);
}

void UIMailItemSlot::UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect,
                              Callback callback) {
  BaseItemSlot::UpdateUI(itemCode, qty, isActiveSelect, std::move(callback));
  // A slot reused from the pool may still show the mark of its last reward.
  IsObtained(false);
}

void UIMailItemSlot::IsObtained(bool value) {
  m_IsObtained = value;
  if (m_RootOfObtained) m_RootOfObtained->SetActive(value);
}

void UIMailItemSlot::DisposeObject() {
  BaseItemSlot::DisposeObject();
  Quillmark::PoolManager::Instance()->Push<UIMailItemSlot>({this});
}
