/*
 * Binds a pooled row to one story table entry, keeping only its index, and plays that story on a
 * tap. Disposal returns the row to its pool.
 */
#include "screens/cheat/UICheatSlot.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "screens/cheat/UICheat.h"
#include "story/manager/StoryManager.h"

void UICheatSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
}

bool UICheatSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UICheatSlot::UpdateUI(const StorySeqTableData& row) {
  m_StoryIndex = row.INDEX;
  if (ui::UILabel* title = m_LabelOfTitle.Get()) title->SetText(row.STORY_NAME);
  Show();
}

void UICheatSlot::OnTouchSlot() {
  StoryManager::Instance()->PlayStory(m_StoryIndex, true, true);
  // Comes last because closing the selector disposes its rows, this one included; the story index
  // must be read before that.
  Quillmark::GameManager::Instance()->Pop<UICheat>();
}

void UICheatSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UICheatSlot>({this});
}
