/*
 * Shows one schedule row and reports a tap on it by the row's index. UpdateUI fills the slot and
 * stores the callback, OnTouchSlot calls it, and DisposeObject empties the slot and returns it to
 * the pool for reuse.
 */
#include "screens/schedule/UIScheduleActiveSlot.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"
#include "screens/schedule/ScheduleGrades.h"
#include "screens/schedule/UIScheduleGradeSlot.h"

void UIScheduleActiveSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("m_LabelOfName", m_LabelOfName);
  v.Field("m_GridOfGrade", m_GridOfGrade);
}

bool UIScheduleActiveSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UIScheduleActiveSlot::UpdateUI(const ScheduleData& row,
                                    std::function<void(int32_t)> callback) {
  m_Callback = std::move(callback);
  m_Index = row.INDEX;
  // GROUP_CODE serves twice, as the sprite's name and as the text key for the label, so a new
  // group needs both a picture and a text under the same number.
  if (m_SpriteOfBG) m_SpriteOfBG->SetSpriteName(std::to_string(row.GROUP_CODE));
  if (m_LabelOfName) {
    m_LabelOfName->SetText(Quillmark::TextManager::Instance()->GetBundleText(row.GROUP_CODE));
  }
  FillGradeStars(row.GRADE, m_GridOfGrade.Get(), m_ListOfGradeSlot);
  Show();
}

void UIScheduleActiveSlot::OnTouchSlot() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  if (m_Callback) m_Callback(m_Index);
}

// The callback is dropped and the stars are given back before the slot enters the pool, so an idle
// slot keeps nothing alive from the list it served.
void UIScheduleActiveSlot::DisposeObject() {
  m_Callback = nullptr;
  Quillmark::GameManager::DisposeObjectList(m_ListOfGradeSlot);
  Quillmark::PoolManager::Instance()->Push<UIScheduleActiveSlot>({this});
}
