/*
 * Carries a schedule from its start story through its days to an end story or a death, keeping the
 * days' changes in three lists until a request saves them. Entries are merged by stat index or
 * item code, with pay held as a negative amount, so that plain sums give the net change.
 * PlaySchedule picks the next step from the plan's saved position, while Death sends the lists and
 * empties them in the request's callback. From Awake on, the manager also serves the data store as
 * its ledger and reacts to packet and story notices.
 */
#include "screens/schedule/ScheduleManager.h"

#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "framework/core/BindToOwner.h"
#include "framework/screens/GameManager.h"
#include "framework/util/SDebug.h"
#include "net/NetworkManager.h"
#include "screens/common/StoryFade.h"
#include "screens/common/UIBottomBar.h"
#include "screens/lobby/UILobby.h"
#include "screens/schedule/ScheduleStories.h"
#include "screens/schedule/UIScheduleActiveRetry.h"
#include "services/analytics/AppEventManager.h"
#include "story/manager/StoryManager.h"

namespace {

// The member pointer picks the key, so one search serves stats by INDEX and items by ITEM_CODE.
// The result points into the list and goes stale once the list grows, so use it before any
// push_back.
template <typename Entry>
Entry* FindEntry(std::vector<Entry>& list, int32_t key, int32_t Entry::*field) {
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const Entry& entry) { return entry.*field == key; });
  return found == list.end() ? nullptr : &*found;
}

// Closed, in this order, when a run is reset.
constexpr const char* kSCREENS_CLOSED_BY_RESET[] = {
    "UIBag",     "UIConfig",   "UICostume",        "UIGalleryIllust",
    "UIGallery", "UISchedule", "UIScheduleActive", "UIScheduleActiveRetry",
    "UIShop",    "UIState",    "UIStore"};
constexpr float kRESET_FADE_SECONDS = 2.0f;

int32_t ItemQty(const std::vector<Item>& list, int32_t itemCode) {
  for (const Item& item : list) {
    if (item.ITEM_CODE == itemCode) return item.QTY;
  }
  return 0;
}

}  // namespace

// The store keeps a plain pointer to this manager, which is why both OnDestroy and DisposeObject
// take it back.
void ScheduleManager::Awake() {
  DataManager::Instance()->SetScheduleLedger(this);
  m_PacketNotice = NetworkManager::OnPacketNotice.Subscribe(
      Quillmark::BindToOwner(*this, [this](kPACKET_NOTICE notice) {
        if (notice == kPACKET_NOTICE::ResetFinished) OnResetFinished();
      }));
  m_StoryNotice = StoryManager::OnStoryNotice.Subscribe(
      Quillmark::BindToOwner(*this, [this](StoryNotice& notice) { OnStoryNotice(notice); }));
}

void ScheduleManager::OnResetFinished() {
  // Giving up on the retry screen ends the run over its death ending.
  if (Quillmark::GameManager::Instance()->GetObject<UIScheduleActiveRetry>()) {
    // The story name is read here, before the fade's callback below ends the current story.
    Quillmark::AppEventManager::Instance()->GameOver(
        StoryManager::Instance()->GetCurrentStorySeqData().STORY_NAME,
        Quillmark::AppEventManager::kRESURRECTION_TYPE::Reset);
  }
  OpenFade(true, kRESET_FADE_SECONDS, Quillmark::BindToOwner(*this, [this] {
             // The death ending under the retry screen still plays until it is ended here.
             StoryManager::Instance()->EndStory();
             Clear();
             Quillmark::GameManager& screens = *Quillmark::GameManager::Instance();
             for (const char* name : kSCREENS_CLOSED_BY_RESET) {
               if (Quillmark::SLayer* layer = screens.GetLayer(name)) screens.Pop(layer);
             }
             ScheduleStories::ReturnToLobby();
           }));
}

void ScheduleManager::OnDestroy() {
  // The check keeps teardown from reaching for a data store that no longer exists.
  if (DataManager::HasInstance()) DataManager::Instance()->SetScheduleLedger(nullptr);
}

void ScheduleManager::DisposeObject() {
  if (DataManager::HasInstance()) DataManager::Instance()->SetScheduleLedger(nullptr);
  SingletonGameObject::DisposeObject();
}

void ScheduleManager::Clear() {
  m_ListOfStat.clear();
  m_ListOfReward.clear();
  m_ListOfPay.clear();
  m_IsFinish = false;
  m_SuccessCount = 0;
  m_IsLackCoin = false;
  m_FinishCount = 0;
  m_ScheduleData.reset();
}

void ScheduleManager::AddStat(int32_t index, int32_t qty) {
  if (ScheduleStatData* entry = FindEntry(m_ListOfStat, index, &ScheduleStatData::INDEX)) {
    entry->QTY += qty;
    return;
  }
  m_ListOfStat.push_back(ScheduleStatData{.INDEX = index, .QTY = qty});
}

void ScheduleManager::AddReward(int32_t itemCode, int32_t qty) {
  if (itemCode == 0) return;
  if (Item* entry = FindEntry(m_ListOfReward, itemCode, &Item::ITEM_CODE)) {
    entry->QTY += qty;
    return;
  }
  m_ListOfReward.push_back(Item{.ITEM_CODE = itemCode, .QTY = qty});
}

// Pay is stored negated: paying 40 on two days leaves one entry of -80.
void ScheduleManager::AddPay(int32_t itemCode, int32_t qty) {
  if (itemCode == 0) return;
  if (Item* entry = FindEntry(m_ListOfPay, itemCode, &Item::ITEM_CODE)) {
    entry->QTY -= qty;
    return;
  }
  m_ListOfPay.push_back(Item{.ITEM_CODE = itemCode, .QTY = -qty});
}

int32_t ScheduleManager::GetStatQty(int32_t index) const {
  for (const ScheduleStatData& stat : m_ListOfStat) {
    if (stat.INDEX == index) return stat.QTY;
  }
  return 0;
}

int32_t ScheduleManager::GetItemQty(int32_t itemCode) const {
  if (m_IsFinish) return 0;
  // A reward of 50 and a pay of 30 in the same code give 50 + (-30) = 20.
  return ItemQty(m_ListOfReward, itemCode) + ItemQty(m_ListOfPay, itemCode);
}

// Nets rewards against pay into one entry per code, reward codes first; a code that nets to 0
// stays in the list. Unlike GetItemQty this ignores m_IsFinish, so Death can raise that flag
// before it reads the list.
std::vector<Item> ScheduleManager::ItemDataList() const {
  std::vector<Item> merged;
  for (const std::vector<Item>* side : {&m_ListOfReward, &m_ListOfPay}) {
    for (const Item& item : *side) {
      if (Item* entry = FindEntry(merged, item.ITEM_CODE, &Item::ITEM_CODE)) {
        entry->QTY += item.QTY;
      } else {
        merged.push_back(Item{.ITEM_CODE = item.ITEM_CODE, .QTY = item.QTY});
      }
    }
  }
  return merged;
}

// The pointer leads into the cached copy, so do not keep it across Clear or PlaySchedule, which
// reset or overwrite that copy.
const ScheduleData* ScheduleManager::CurrentScheduleData() {
  if (!m_ScheduleData) ReloadScheduleData();
  return m_ScheduleData ? &*m_ScheduleData : nullptr;
}

void ScheduleManager::ReloadScheduleData() {
  const ScheduleData* row = TableManager::Instance()->GetScheduleData(
      DataManager::Instance()->GetUserScheduleActiveIndex());
  if (row) {
    m_ScheduleData = *row;
  } else {
    // Dropping the old copy keeps a plan without a row from going on with the previous schedule.
    m_ScheduleData.reset();
  }
}

// Uses the cached row as it is and does not load one; without a row the indexes come from a
// default story record. A full count of successes is tested first, so END_STORY2 wins even if a
// lack of pay was also noted.
int32_t ScheduleManager::EndStoryIndex() const {
  const ScheduleStoryData story =
      m_ScheduleData ? m_ScheduleData->SCHEDULE_STORY : ScheduleStoryData{};
  if (m_SuccessCount == Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) return story.END_STORY2;
  if (m_IsLackCoin) return story.END_STORY3;
  return story.END_STORY1;
}

bool ScheduleManager::IsDeath() const {
  const DataManager& data = *DataManager::Instance();
  for (kLIFE_STAT_TYPE lifeStat : {kLIFE_STAT_TYPE::Health, kLIFE_STAT_TYPE::Food,
                                   kLIFE_STAT_TYPE::Water, kLIFE_STAT_TYPE::Cold}) {
    const auto index = static_cast<int32_t>(lifeStat);
    // One life stat is enough: a saved 5 with -5 in the ledger gives 0, which is already a death.
    if (data.GetUserStat(index, false) + GetStatQty(index) <= 0) return true;
  }
  return false;
}

void ScheduleManager::PlaySchedule() {
  // Reloaded on every call, since the plan may have moved on from the cached row.
  ReloadScheduleData();
  if (!m_ScheduleData) {
    Quillmark::SDebug::LogError("content: the running plan names no schedule row");
    return ScheduleStories::ReturnToLobby();
  }
  const ScheduleActive& active = DataManager::Instance()->UserData().SCHEDULE_ACTIVE;
  if (active.FINISH_COUNT <= 0) {
    return ScheduleStories::Play(m_ScheduleData->SCHEDULE_STORY.START_STORY, false);
  }
  // An end story held in the plan takes precedence over the days, however many are finished beyond
  // the first. With none, one finished day resumes play and a full count goes to the closing step.
  if (active.END_STORY_INDEX != 0) return ScheduleStories::Play(active.END_STORY_INDEX, false);
  // Three finished days mean the days are over (the app may have closed between a
  // third-day death and its end story): the schedule ends instead of playing a fourth day.
  const bool isOver = active.FINISH_COUNT >= Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
  OpenScheduleActive(isOver ? UIScheduleActive::kNOTIFY::UpdateEndSchedule
                            : UIScheduleActive::kNOTIFY::UpdateSchedule);
}

void ScheduleManager::OpenScheduleActive(UIScheduleActive::kNOTIFY start) {
  Quillmark::GameManager::Instance()->Push<UIScheduleActive>(
      [start](UIScheduleActive* screen) {
        // Without a screen the lobby and bottom bar stay visible. UpdateUI comes before Notify, so
        // the screen is filled before it acts on the start message.
        if (!screen) return;
        Quillmark::GameManager::Instance()->Hide<UIBottomBar>();
        Quillmark::GameManager::Instance()->Hide<UILobby>();
        screen->UpdateUI();
        screen->Notify(start);
      },
      Constants::kPREFAB_UI_SCHEDULE_ACTIVE);
}

void ScheduleManager::Death() {
  m_IsFinish = true;
  // Chosen before the request, while the ledger still holds the fatal changes, and captured so
  // that the ending sent is also the one played.
  const int32_t deathEnding = TableManager::Instance()->GetDeathEndingStoryIndex();
  NetworkManager::Instance()->ReqStartDeath(
      m_ListOfStat, ItemDataList(), deathEnding, Quillmark::BindToOwner(*this, [this, deathEnding] {
        // Only the lists and the flag are reset here; the day counters and the cached row stay
        // until Clear.
        m_ListOfStat.clear();
        m_ListOfReward.clear();
        m_ListOfPay.clear();
        m_IsFinish = false;
        Quillmark::GameManager::Instance()->Pop<UIScheduleActive>();
        // Tested after the request, so a death is sent even when no ending fits it.
        if (deathEnding == 0) {
          Quillmark::SDebug::LogError("content: no death ending fits this death");
          return ScheduleStories::ReturnToLobby();
        }
        ScheduleStories::Play(deathEnding, true);
      }));
}
