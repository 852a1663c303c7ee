/*
 * Runs a screen where touches build a plan of three schedules and send it through NetworkManager.
 * Calls arrive by name in InvokeMethod and become a tab change, a play request or an escape. A tab
 * change refills the list of choices, and a choice calls back into UpdateAddSchedule, which fills
 * the next group of day slots. The pick count, the picked indices and the filled day slots have to
 * move together, so picks change only in UpdateAddSchedule and UpdateRemoveSchedule.
 * Initialization must come first, since it creates the pools and the day slots.
 */
#include "screens/schedule/UISchedule.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "screens/common/UIBottomBar.h"
#include "screens/lobby/UILobby.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/UIScheduleActiveSlot.h"
#include "screens/schedule/UIScheduleGradeSlot.h"
#include "screens/schedule/UIScheduleSlot.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/analytics/AppEventManager.h"

namespace {

// The order has to match kTAB and the two tab arrays, because these names build both the field
// names and the touch method names: element 2, Search, belongs to kTAB value 3.
constexpr const char* kTAB_NAMES[] = {"Production", "Survival", "Search", "Rest"};

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}
std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}
// kTAB starts at 1 and the tab arrays at 0, so Rest (4) maps to element 3. A value of 0 would wrap
// round to a huge index.
size_t TabSlot(UISchedule::kTAB tab) {
  return static_cast<size_t>(tab) - 1;
}

}  // namespace

void UISchedule::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_GridOfSchedule", m_GridOfSchedule);
  v.Field("m_GridOfScheduleActive", m_GridOfScheduleActive);
  v.Field("m_ScrollViewOfScheduleActive", m_ScrollViewOfScheduleActive);
  for (size_t i = 0; i < 4; ++i) {
    // Builds names such as m_SpriteOfTabProduction for element 0, so renaming a tab also changes
    // the field names bound here.
    v.Field(std::string("m_SpriteOfTab") + kTAB_NAMES[i], m_ArrayOfTabBG[i]);
    v.Field(std::string("m_LabelOfTab") + kTAB_NAMES[i], m_ArrayOfTabLabel[i]);
  }
  v.Field("m_RootOfBtnPlay", m_RootOfBtnPlay);
  v.Field("m_LabelOfDate", m_LabelOfDate);
  v.Field("m_RootOfDesc", m_RootOfDesc);
  v.Field("m_LabelOfDesc", m_LabelOfDesc);
  v.Field("m_RootOfEmptyDesc", m_RootOfEmptyDesc);
  v.Field("m_LabelOfEmptyDesc", m_LabelOfEmptyDesc);
  v.Field("kACTIVE_TAB_IMAGE_NAME", kACTIVE_TAB_IMAGE_NAME);
  v.Field("kDEACTIVE_TAB_IMAGE_NAME", kDEACTIVE_TAB_IMAGE_NAME);
  v.Field("kACTIVE_TAB_COLOR", kACTIVE_TAB_COLOR);
  v.Field("kACTIVE_TAB_EFFECT_COLOR", kACTIVE_TAB_EFFECT_COLOR);
  v.Field("kDEACTIVE_TAB_COLOR", kDEACTIVE_TAB_COLOR);
  v.Field("kDEACTIVE_TAB_EFFECT_COLOR", kDEACTIVE_TAB_EFFECT_COLOR);
}

bool UISchedule::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  for (int32_t tab = 1; tab <= 4; ++tab) {
    // OnTouchSearch, for example, matches at tab 3 and ends in OnTouchTab(kTAB::Search).
    if (method == std::string("OnTouch") + kTAB_NAMES[tab - 1]) {
      OnTouchTab(static_cast<kTAB>(tab));
      return true;
    }
  }
  if (method == "OnTouchPlaySchedule") {
    OnTouchPlaySchedule();
  } else if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else {
    return false;
  }
  return true;
}

void UISchedule::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  // The pools are created ahead of the first Pop of their types, in the loop below and in
  // UpdateScheduleActiveUI.
  Pools().Create<UIScheduleSlot>(Constants::kPREFAB_UI_SCHEDULE_SLOT, 9);
  Pools().Create<UIScheduleActiveSlot>(Constants::kPREFAB_UI_SCHEDULE_ACTIVE_SLOT, 4);
  Pools().Create<UIScheduleGradeSlot>(Constants::kPREFAB_UI_SCHEDULE_GRADE_SLOT, 12);
  for (int index = 1; index <= Constants::kSCHEDULE_ACTIVE_COUNT; ++index) {
    UIScheduleSlot* slot = Pools().Pop<UIScheduleSlot>(&m_GridOfSchedule->transform());
    // If the pool yields no slot, the screen goes on with fewer day slots; the size tests in
    // UpdateAddSchedule and UpdateRemoveSchedule allow for that.
    if (!slot) break;
    slot->UpdateUI(index);
    m_ListOfScheduleSlot.push_back(slot);
  }
  m_GridOfSchedule->Reposition();
  // Called directly because OnTouchTab ignores the tab that is already current, which would leave
  // the first list empty. The confirm sound therefore plays on opening too.
  UpdateScheduleActiveUI(m_Tab);
  // There is no pick yet; UpdateAddSchedule shows the button with the third one.
  if (m_RootOfBtnPlay) m_RootOfBtnPlay->SetActive(false);
  if (m_LabelOfDate) {
    m_LabelOfDate->SetText(std::to_string(DataManager::Instance()->UserData().DATE));
  }
  Quillmark::GameManager::Instance()->Hide<UIBottomBar>();
  UpdateDesc(false);
  TutorialManager::Instance()->Play(TutorialData::kTYPE::Schedule, {});
}

void UISchedule::OnTouchTab(kTAB tab) {
  // Touching the current tab again neither replays the sound nor resets the scroll position.
  if (tab != m_Tab) UpdateScheduleActiveUI(tab);
}

// Switches the tab and rebuilds the choices from its table rows. Picks already made stay, so one
// plan can mix schedules from several tabs.
void UISchedule::UpdateScheduleActiveUI(kTAB tab) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // Has to run before UpdateDesc, which chooses the hint text by m_Tab.
  UpdateTab(tab);
  UpdateDesc(false);
  // The old tab's slots go first, so that the layout below deals only with the new rows.
  Quillmark::GameManager::DisposeObjectList(m_ListOfScheduleActiveSlot);
  for (const ScheduleData* row :
       TableManager::Instance()->GetScheduleListData(static_cast<int32_t>(tab))) {
    auto* slot = Pools().Pop<UIScheduleActiveSlot>(&m_GridOfScheduleActive->transform());
    if (!slot) break;
    // The callback holds a raw pointer to this screen, so it must not be called after the screen
    // is gone; OnEscapeEvent disposes these slots before it pops the screen.
    slot->UpdateUI(*row, [this](int32_t index) { UpdateAddSchedule(index); });
    m_ListOfScheduleActiveSlot.push_back(slot);
  }
  m_GridOfScheduleActive->Reposition();
  if (m_ScrollViewOfScheduleActive) m_ScrollViewOfScheduleActive->ResetPosition();
}

void UISchedule::UpdateTab(kTAB tab) {
  // Only the old and the new tab are restyled. The old one goes first, so that when both are the
  // same, as on the first call, the tab still ends up active.
  StyleTab(m_Tab, false);
  m_Tab = tab;
  StyleTab(m_Tab, true);
}

void UISchedule::StyleTab(kTAB tab, bool isActive) {
  if (ui::UISprite* background = m_ArrayOfTabBG[TabSlot(tab)].Get()) {
    background->SetSpriteName(isActive ? kACTIVE_TAB_IMAGE_NAME : kDEACTIVE_TAB_IMAGE_NAME);
  }
  if (ui::UILabel* label = m_ArrayOfTabLabel[TabSlot(tab)].Get()) {
    label->SetColor(isActive ? kACTIVE_TAB_COLOR : kDEACTIVE_TAB_COLOR);
    label->SetEffectColor(isActive ? kACTIVE_TAB_EFFECT_COLOR : kDEACTIVE_TAB_EFFECT_COLOR);
  }
}

// Swaps the description and the empty hint. Only the hint text is set here; the description text
// comes from UpdateAddSchedule.
void UISchedule::UpdateDesc(bool isActive) {
  if (m_RootOfDesc) m_RootOfDesc->SetActive(isActive);
  if (m_RootOfEmptyDesc) m_RootOfEmptyDesc->SetActive(!isActive);
  if (isActive || !m_LabelOfEmptyDesc) return;
  const int32_t code = m_Tab == kTAB::Production ? 438
                       : m_Tab == kTAB::Survival ? 445
                       : m_Tab == kTAB::Search   ? 451
                                                 : 456;
  m_LabelOfEmptyDesc->SetText(BundleText(code));
}

// Gives the picked schedule the next free group of day slots. The same schedule may be picked more
// than once, since duplicates are not tested.
void UISchedule::UpdateAddSchedule(int32_t index) {
  if (m_ScheduleActiveCount >= Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) return;
  const ScheduleData* row = TableManager::Instance()->GetScheduleData(index);
  // An unknown index leaves before any state has changed, which keeps the count and the index list
  // in step.
  if (!row) return;
  // The constant serves as the number of picks and as the days per pick. At 3, the second pick
  // finds a count of 1 and fills elements 3 to 5.
  const int32_t first = m_ScheduleActiveCount * Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
  ++m_ScheduleActiveCount;
  for (int32_t i = first; i < first + Constants::kSCHEDULE_ACTIVE_GROUP_COUNT; ++i) {
    if (static_cast<size_t>(i) < m_ListOfScheduleSlot.size()) {
      m_ListOfScheduleSlot[i]->UpdateAddSchedule(*row);
    }
  }
  m_ListOfScheduleIndex.push_back(index);
  if (m_ScheduleActiveCount == Constants::kSCHEDULE_ACTIVE_GROUP_COUNT && m_RootOfBtnPlay) {
    m_RootOfBtnPlay->SetActive(true);
  }
  UpdateDesc(true);
  if (m_LabelOfDesc) m_LabelOfDesc->SetText(BundleText(row->DESC_INDEX));
}

// Takes back the latest pick. At least one pick must exist, because pop_back on an empty vector is
// undefined; OnEscapeEvent tests the count first.
void UISchedule::UpdateRemoveSchedule() {
  if (m_RootOfBtnPlay) m_RootOfBtnPlay->SetActive(false);
  // Lowered before the group is worked out, so that it points at the last filled one: two picks
  // drop to 1, and elements 3 to 5 are cleared.
  --m_ScheduleActiveCount;
  const int32_t first = m_ScheduleActiveCount * Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
  for (int32_t i = first; i < first + Constants::kSCHEDULE_ACTIVE_GROUP_COUNT; ++i) {
    if (static_cast<size_t>(i) < m_ListOfScheduleSlot.size()) {
      m_ListOfScheduleSlot[i]->UpdateRemoveSchedule();
    }
  }
  m_ListOfScheduleIndex.pop_back();
  UpdateDesc(false);
}

void UISchedule::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  // Each escape takes back one pick, so with two picks the third escape closes the screen. Once
  // Play was sent, an escape closes it at once.
  if (m_ScheduleActiveCount > 0 && !m_IsPlaySchedule) {
    UpdateRemoveSchedule();
    return;
  }
  DisposeScheduleSlots();
  // The lobby comes back only when the screen is left without Play.
  if (!m_IsPlaySchedule) Quillmark::GameManager::Instance()->Show<UILobby>();
  Quillmark::GameManager::Instance()->Pop(this);
}

void UISchedule::DisposeScheduleSlots() {
  Quillmark::GameManager::DisposeObjectList(m_ListOfScheduleSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfScheduleActiveSlot);
}

void UISchedule::OnTouchPlaySchedule() {
  // Ignores an incomplete plan, and a second touch after the request has gone out.
  if (m_IsPlaySchedule || m_ListOfScheduleIndex.size() != 3) return;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // Set before the request, so that the OnEscapeEvent call in the callback closes the screen
  // instead of taking back the third pick.
  m_IsPlaySchedule = true;
  NetworkManager::Instance()->ReqStartSchedule(
      m_ListOfScheduleIndex, Quillmark::BindToOwner(*this, [this] {
        Quillmark::AppEventManager::Instance()->Schedule(false);
        ScheduleManager::Instance()->PlaySchedule();
        OnEscapeEvent();
      }));
}
