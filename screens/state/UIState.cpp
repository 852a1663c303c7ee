/*
 * Fills two grids with pooled stat bars, one for LIFE_STAT and one for STAT, and sees that the
 * bottom bar is on screen with them. Initialization prepares the slot pool and then draws through
 * UpdateUI and AddStatUI; the bars of both grids go into one list, which DisposeObject hands over
 * for release. Leaving by the escape event points the bottom bar back to the lobby.
 */
#include "screens/state/UIState.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "screens/common/UIBottomBar.h"
#include "screens/state/UIStateSlot.h"

void UIState::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_GridOfLifeStat", m_GridOfLifeStat);
  v.Field("m_GridOfStat", m_GridOfStat);
}

bool UIState::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIState::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  // This comes before UpdateUI, which pops its bars from this pool.
  Quillmark::PoolManager::Instance()->Create<UIStateSlot>(Constants::kPREFAB_UI_STATE_SLOT, 13);
  UpdateUI();
  if (!Quillmark::GameManager::Instance()->IsActive<UIBottomBar>()) {
    Quillmark::GameManager::Instance()->Show<UIBottomBar>();
  }
}

void UIState::UpdateUI() {
  AddStatUI(StateTableData::kTYPE::LIFE_STAT, m_GridOfLifeStat.Get());
  AddStatUI(StateTableData::kTYPE::STAT, m_GridOfStat.Get());
}

void UIState::AddStatUI(StateTableData::kTYPE type, ui::UIGrid* grid) {
  // A grid that is not bound is skipped, and the other one is still filled.
  if (!grid) return;
  for (const Stat* stat : DataManager::Instance()->GetUserStateTypeList(type)) {
    auto* bar = Quillmark::PoolManager::Instance()->Pop<UIStateSlot>(&grid->transform());
    // Running out of bars ends the fill early but still lets the grid lay out what it got.
    if (!bar) break;
    bar->UpdateUI(*stat);
    m_ListStateSlot.push_back(bar);
  }
  grid->Reposition();
}

void UIState::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::Instance()->Pop(this);
  Quillmark::GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveLobby);
}

void UIState::DisposeObject() {
  Quillmark::GameManager::DisposeObjectList(m_ListStateSlot);
  SLayer::DisposeObject();
}
