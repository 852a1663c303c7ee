/*
 * Adds a maximum to the base stat bar, shown only for stats outside kTYPE::STAT while UIState is
 * active, and returns the bar to its pool when disposed.
 */
#include "screens/state/UIStateSlot.h"

#include <string>

#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "screens/state/UIState.h"

void UIStateSlot::VisitFields(engine::FieldVisitor& v) {
  UIBaseStateSlot::VisitFields(v);
  v.Field("m_RootOfMax", m_RootOfMax);
  v.Field("m_LabelOfMax", m_LabelOfMax);
}

void UIStateSlot::UpdateMaxQty(StateTableData::kTYPE type) {
  const bool isShown = type != StateTableData::kTYPE::STAT &&
                       Quillmark::GameManager::Instance()->IsActive<UIState>();
  if (m_RootOfMax) m_RootOfMax->SetActive(isShown);
  if (isShown && m_LabelOfMax) {
    // m_Data must already hold the stat here, as its INDEX picks the maximum.
    m_LabelOfMax->SetText(std::to_string(TableManager::Instance()->GetMaxStat(m_Data.INDEX)));
  }
}

void UIStateSlot::DisposeObject() {
  // The data is blanked first, so a reused bar does not start with the last stat.
  m_Data = ScheduleStatData{};
  Quillmark::PoolManager::Instance()->Push<UIStateSlot>({this});
}
