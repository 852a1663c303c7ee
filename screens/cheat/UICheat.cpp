/*
 * Fills a grid with pooled rows from the story table when the layer initialises and gives them
 * back when it is disposed. The layer also holds the option notice's connection, so that notice is
 * answered here only while the selector exists. Both the back key and a tapped row close it
 * through GameManager.
 */
#include "screens/cheat/UICheat.h"

#include "app/Constants.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "screens/cheat/CheatOptionNotice.h"
#include "screens/cheat/UICheatSlot.h"

void UICheat::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("m_Grid", m_Grid);
}

bool UICheat::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UICheat::Initialization() {
  SLayer::Initialization();
  m_CheatOptionConnection = FollowCheatOptionNotice();
  Quillmark::PoolManager::Instance()->Create<UICheatSlot>(Constants::kPREFAB_UI_CHEAT_SLOT, 1);
  for (const StorySeqTableData& row : TableManager::Instance()->GetStoryDataList()) {
    auto* slot = Quillmark::PoolManager::Instance()->Pop<UICheatSlot>(&m_Grid->transform());
    // A failed Pop ends the fill, so the list never holds a null row.
    if (!slot) break;
    slot->UpdateUI(row);
    m_ListOfCheatSlot.push_back(slot);
  }
  // Laid out once, after all the rows are in the grid.
  m_Grid->Reposition();
  if (m_ScrollView) m_ScrollView->ResetPosition();
}

void UICheat::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
}

void UICheat::DisposeObject() {
  Quillmark::GameManager::DisposeObjectList(m_ListOfCheatSlot);
  SLayer::DisposeObject();
}
