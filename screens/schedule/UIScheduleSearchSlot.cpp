/*
 * Shows one choice as text and hands the whole choice record back when it is tapped. UpdateUI must
 * run before a tap can do anything, since it supplies the receiver.
 */
#include "screens/schedule/UIScheduleSearchSlot.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextManager.h"

void UIScheduleSearchSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfSelect", m_LabelOfSelect);
}

bool UIScheduleSearchSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UIScheduleSearchSlot::UpdateUI(const VNSelectData& selectData,
                                    std::function<void(const VNSelectData&)> onChoose) {
  // Kept as a copy, so a tap much later doesn't depend on the list the caller was looping over.
  m_SelectData = selectData;
  m_OnChoose = std::move(onChoose);
  if (m_LabelOfSelect) {
    m_LabelOfSelect->SetText(
        Quillmark::TextManager::Instance()->GetBundleText(selectData.SELECT_INDEX));
  }
  Show();
}

void UIScheduleSearchSlot::OnTouchSlot() {
  if (m_OnChoose) m_OnChoose(m_SelectData);
}

void UIScheduleSearchSlot::DisposeObject() {
  // Clearing the receiver makes a tap on a pooled slot do nothing until UpdateUI sets a new one.
  m_OnChoose = nullptr;
  Quillmark::PoolManager::Instance()->Push<UIScheduleSearchSlot>({this});
}
