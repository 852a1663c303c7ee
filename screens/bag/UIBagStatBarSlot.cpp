/*
 * Extends the base stat slot with a maximum and a sign, and gives itself back to the pool when
 * disposed of.
 */
#include "screens/bag/UIBagStatBarSlot.h"

#include <string>

#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

void UIBagStatBarSlot::VisitFields(engine::FieldVisitor& v) {
  UIBaseStateSlot::VisitFields(v);
  v.Field("m_LabelOfMax", m_LabelOfMax);
  v.Field("m_LabelOfSign", m_LabelOfSign);
  v.Field("m_TableOfStat", m_TableOfStat);
}

// Reads the index from m_Data, so the slot's stat has to be set before this runs.
void UIBagStatBarSlot::UpdateMaxQty(StateTableData::kTYPE type) {
  const bool isShown = type != StateTableData::kTYPE::STAT;
  for (ui::UILabel* label : {m_LabelOfMax.Get(), m_LabelOfSign.Get()}) {
    if (label) label->gameObject().SetActive(isShown);
  }
  if (isShown && m_LabelOfMax) {
    m_LabelOfMax->SetText(std::to_string(TableManager::Instance()->GetMaxStat(m_Data.INDEX)));
  }
  // Laid out last, after the labels have been shown or hidden and the maximum has its text.
  if (m_TableOfStat) m_TableOfStat->Reposition();
}

void UIBagStatBarSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIBagStatBarSlot>({this});
}
