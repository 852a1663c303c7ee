/*
 * Builds the goals screen: its two tabs once at the start, and a list of goal rows that is
 * disposed and filled anew when another tab is shown. Tabs and rows come from pools and are
 * disposed with the screen. A tap on a tab calls back into UpdateUI, which switches off the lit
 * tab and changes the rows; the tapped tab then lights itself.
 */
#include "screens/perform/UIPerform.h"

#include "app/Constants.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "screens/perform/UIPerformSlot.h"
#include "screens/perform/UIPerformTabSlot.h"

namespace {

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}

}  // namespace

void UIPerform::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_GridOfTab", m_GridOfTab);
  v.Field("m_GridOfPerform", m_GridOfPerform);
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("kACTIVE_BTN_IMAGE_NAME", kACTIVE_BTN_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_IMAGE_NAME", kDEACTIVE_BTN_IMAGE_NAME);
}

bool UIPerform::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIPerform::Initialization() {
  SLayer::Initialization();
  Pools().Create<UIPerformSlot>(Constants::kPREFAB_UI_PERFORM_SLOT, 1);
  Pools().Create<UIPerformTabSlot>(Constants::kPREFAB_UI_PERFORM_TAB_SLOT, 1);
  for (PerformData::kTAB_TYPE type :
       {PerformData::kTAB_TYPE::Daily, PerformData::kTAB_TYPE::Total}) {
    auto* tab = Pools().Pop<UIPerformTabSlot>(&m_GridOfTab->transform());
    // Ending here when the pool yields no tab also means that front() below has an element to
    // return.
    if (!tab) return;
    tab->UpdateUI(type, Quillmark::BindToOwner(
                            *this, [this](PerformData::kTAB_TYPE shown) { UpdateUI(shown); }));
    m_ListOfPerformTabSlot.push_back(tab);
  }
  m_GridOfTab->Reposition();
  UpdateUI(PerformData::kTAB_TYPE::Daily);
  // UpdateUI leaves the tabs unlit and expects the tapped one to light itself. Nothing was tapped
  // here, so the first tab, Daily, is lit by hand.
  m_ListOfPerformTabSlot.front()->IsActive(true);
}

void UIPerform::UpdateUI(PerformData::kTAB_TYPE tabType) {
  // m_TabType starts as None, so the first call with Daily gets through. A later tap on the shown
  // tab keeps its rows and scroll position.
  if (tabType == m_TabType) return;
  DeactiveTab();
  m_TabType = tabType;
  // Old rows are disposed before new ones are popped, so the pool can hand them out again.
  Quillmark::GameManager::DisposeObjectList(m_ListOfPerformSlot);
  for (const PerformData* row : TableManager::Instance()->GetPerformDataList(tabType)) {
    auto* slot = Pools().Pop<UIPerformSlot>(&m_GridOfPerform->transform());
    if (!slot) break;
    slot->UpdateUI(*row);
    m_ListOfPerformSlot.push_back(slot);
  }
  if (m_ScrollView) m_ScrollView->ResetPosition();
  m_GridOfPerform->Reposition();
}

void UIPerform::DeactiveTab() {
  for (UIPerformTabSlot* tab : m_ListOfPerformTabSlot) {
    if (tab->IsActive()) tab->IsActive(false);
  }
}

void UIPerform::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
}

void UIPerform::DisposeObject() {
  // Played on disposal rather than in OnEscapeEvent, so other ways of closing sound the same.
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::DisposeObjectList(m_ListOfPerformTabSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfPerformSlot);
  SLayer::DisposeObject();
}
