/*
 * Switches one plan slot between its number and a picked schedule. UpdateUI sets the number and
 * starts the slot empty; after that, adding and removing a schedule change only the picture and
 * the label.
 */
#include "screens/schedule/UIScheduleSlot.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextManager.h"

void UIScheduleSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("m_LabelOfNumber", m_LabelOfNumber);
  v.Field("kEMPTY_SLOT_IMAGE_NAME", kEMPTY_SLOT_IMAGE_NAME);
}

void UIScheduleSlot::UpdateUI(int index) {
  // Must be set before UpdateRemoveSchedule runs below, because that method prints m_Index.
  m_Index = index;
  // Named by number so the grid keeps the slots in order.
  CacheGameObject().SetName(std::to_string(index));
  UpdateRemoveSchedule();
  Show();
}

// The picture belongs to the group, while the text is looked up by the row's own INDEX, so two
// schedules of one group share a picture but can have different names.
void UIScheduleSlot::UpdateAddSchedule(const ScheduleData& row) {
  if (m_SpriteOfBG) m_SpriteOfBG->SetSpriteName(std::to_string(row.GROUP_CODE));
  if (m_LabelOfNumber) {
    m_LabelOfNumber->SetText(Quillmark::TextManager::Instance()->GetBundleText(row.INDEX));
  }
}

// Restores the number from m_Index: slot 4 shows "4" again after its schedule is taken out.
void UIScheduleSlot::UpdateRemoveSchedule() {
  if (m_SpriteOfBG) m_SpriteOfBG->SetSpriteName(kEMPTY_SLOT_IMAGE_NAME);
  if (m_LabelOfNumber) m_LabelOfNumber->SetText(std::to_string(m_Index));
}

void UIScheduleSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIScheduleSlot>({this});
}
