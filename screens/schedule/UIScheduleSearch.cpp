/*
 * Offers the choices of a search event, saves the picked one and moves on to the story it leads
 * to. UpdateUI builds one slot for each choice, a tap comes back through Choose, and the server's
 * reply runs OnChosen. That either plays the found search story or shows the fail popup before the
 * plan's end story.
 */
#include "screens/schedule/UIScheduleSearch.h"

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
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/ScheduleStories.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleSearchFailPopup.h"
#include "screens/schedule/UIScheduleSearchSlot.h"
#include "services/analytics/AppEventManager.h"

void UIScheduleSearch::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfEvent", m_LabelOfEvent);
  v.Field("m_GridOfSelect", m_GridOfSelect);
}

void UIScheduleSearch::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  // The slot pool must exist before UpdateUI pops slots from it.
  Quillmark::PoolManager::Instance()->Create<UIScheduleSearchSlot>(
      Constants::kPREFAB_UI_SCHEDULE_SEARCH_SLOT, 2);
}

void UIScheduleSearch::UpdateUI(int32_t searchStoryIndex) {
  const StorySeqTableData* story = TableManager::Instance()->GetStorySeqData(searchStoryIndex);
  if (m_LabelOfEvent && story) {
    m_LabelOfEvent->SetText(
        Quillmark::TextManager::Instance()->GetBundleText(story->EVENT_STRING_INDEX));
  }
  // With no story row the group code falls back to 0, and the choices are looked up under that
  // code while the event label stays as it was.
  const int32_t groupCode = story ? story->SELECT_GROUP_CODE : 0;
  for (const VNSelectData& choice : ScheduleStories::GetGroupCodeSelectDataList(groupCode)) {
    auto* slot =
        Quillmark::PoolManager::Instance()->Pop<UIScheduleSearchSlot>(&m_GridOfSelect->transform());
    // Stops at the first slot the pool can't supply; the choices after it are not shown.
    if (!slot) break;
    slot->UpdateUI(choice, Quillmark::BindToOwner(
                               *this, [this](const VNSelectData& picked) { Choose(picked); }));
    m_ListOfScheduleSearchSlot.push_back(slot);
  }
  // The grid is laid out once, after the slots have been added, instead of after each one.
  m_GridOfSelect->Reposition();
}

void UIScheduleSearch::Choose(const VNSelectData& choice) {
  if (m_IsTouch) return;
  // Neither this method nor OnChosen clears the flag, so the first tap decides for as long as this
  // screen lives.
  m_IsTouch = true;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  const ScheduleManager& manager = *ScheduleManager::Instance();
  // The stats and items gathered by ScheduleManager travel with the choice in one request. They
  // must still be there at this point, which is why OnChosen clears the manager only after the
  // reply.
  NetworkManager::Instance()->ReqScheduleSearchEvent(
      manager.StateDataList(), manager.ItemDataList(), choice,
      Quillmark::BindToOwner(*this, [this] { OnChosen(); }));
}

// A nonzero SEARCH_STORY_INDEX after the reply means that the choice found a story; zero leads to
// the fail popup.
void UIScheduleSearch::OnChosen() {
  ScheduleManager& manager = *ScheduleManager::Instance();
  const ScheduleActive& active = DataManager::Instance()->UserData().SCHEDULE_ACTIVE;
  manager.Clear();
  // The saved count still chooses the plan's end story; the row is read again for it.
  manager.SuccessCount(active.SUCCESS_COUNT);
  manager.CurrentScheduleData();
  Quillmark::GameManager& screens = *Quillmark::GameManager::Instance();
  if (active.SEARCH_STORY_INDEX != 0) {
    // The index is copied to a local so that the call after the two pops depends on neither
    // screen. The event is reported only if the story has a row, but the story is played either
    // way.
    const int32_t searchStory = active.SEARCH_STORY_INDEX;
    if (const StorySeqTableData* story = TableManager::Instance()->GetStorySeqData(searchStory))
      Quillmark::AppEventManager::Instance()->LoveEvent(story->STORY_NAME);
    screens.Pop(this);
    screens.Pop<UIScheduleActive>();
    return ScheduleStories::Play(searchStory, true);
  }
  // Read after the success count has been put back, and captured by value, so the popup's callback
  // needs nothing from this screen when it closes it.
  const int32_t endStory = manager.EndStoryIndex();
  screens.Push<UIScheduleSearchFailPopup>(
      Constants::kPREFAB_UI_SCHEDULE_SEARCH_FAIL_POPUP, [endStory] {
        Quillmark::GameManager::Instance()->Pop<UIScheduleSearch>();
        ScheduleStories::Play(endStory, false);
      });
}

void UIScheduleSearch::DisposeObject() {
  // Slots go back to their pool before the layer itself is disposed, so they are not left under a
  // grid that is going away.
  Quillmark::GameManager::DisposeObjectList(m_ListOfScheduleSearchSlot);
  SLayer::DisposeObject();
}
