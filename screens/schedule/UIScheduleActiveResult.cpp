/*
 * Shows what a schedule brought, read from the saved user data: the stats it touched, the items
 * and a coin amount offered for an advert. UpdateUI fills the screen and needs the pools from
 * Initialization. A touch on the advert button leads through the advert, a network request and a
 * particle effect to the closing of the screen, each step waiting for the one before. An escape
 * closes the screen directly.
 */
#include "screens/schedule/UIScheduleActiveResult.h"

#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/util/TextExtension.h"
#include "net/NetworkManager.h"
#include "screens/bag/UIBagStatBarSlot.h"
#include "screens/common/UIItemSlot.h"
#include "screens/schedule/RewardedAdvert.h"

namespace {

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}
const ScheduleActive& Active() {
  return DataManager::Instance()->UserData().SCHEDULE_ACTIVE;
}

}  // namespace

void UIScheduleActiveResult::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_GridOfStat", m_GridOfStat);
  v.Field("m_ScrollViewOfStat", m_ScrollViewOfStat);
  v.Field("m_GridOfItem", m_GridOfItem);
  v.Field("m_ScrollViewOfItem", m_ScrollViewOfItem);
  v.Field("m_RootOfEmptyItem", m_RootOfEmptyItem);
  v.Field("m_LabelOfCoin", m_LabelOfCoin);
  v.Field("m_RootOfBtnAd", m_RootOfBtnAd);
  v.Field("m_GridOfBtn", m_GridOfBtn);
  v.Field("m_Particle", m_Particle);
}

bool UIScheduleActiveResult::InvokeMethod(const std::string& method,
                                          const engine::MethodArgument&) {
  if (method == "OnTouchBtnAd") {
    OnTouchBtnAd();
  } else if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else {
    return false;
  }
  return true;
}

void UIScheduleActiveResult::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  Pools().Create<UIBagStatBarSlot>(Constants::kPREFAB_UI_BAG_STAT_BAR_SLOT, 4);
  Pools().Create<UIItemSlot>(Constants::kPREFAB_UI_COMMON_ITEM_SLOT, 1);
}

// Meant for one call per opening: the slot lists are only added to, so a second call would show
// every stat and item again.
void UIScheduleActiveResult::UpdateUI() {
  UpdateStats();
  UpdateItems();
  const int32_t coins = Active().AD_REWARD_QTY;
  if (m_LabelOfCoin) {
    m_LabelOfCoin->SetText("+" + Quillmark::TextExtension::ParseToCashFormat(coins));
  }
  const float pastSec =
      NetworkManager::Instance()->GetPastSec(DataManager::Instance()->UserData().AD.SCHEDULE_AD_ST);
  // The advert is offered only when there are coins to gain and GetUserIsScheduleAd returns false
  // for the seconds passed since SCHEDULE_AD_ST.
  const bool isAd = coins > 0 && !DataManager::Instance()->GetUserIsScheduleAd(pastSec);
  if (m_RootOfBtnAd) m_RootOfBtnAd->SetActive(isAd);
  // Runs after the advert button is shown or hidden, so that the row is laid out for the buttons
  // that remain.
  if (m_GridOfBtn) m_GridOfBtn->Reposition();
}

// Each stat the plan's schedules touch, once, with its saved value.
void UIScheduleActiveResult::UpdateStats() {
  std::vector<int32_t> indices;
  auto list = [&indices](const std::vector<ScheduleStatData>& rows) {
    for (const ScheduleStatData& row : rows) {
      // Keeps the order of first appearance: schedules touching stats 3, 1 and then 1, 5 give bars
      // for 3, 1, 5.
      if (std::find(indices.begin(), indices.end(), row.INDEX) == indices.end())
        indices.push_back(row.INDEX);
    }
  };
  for (const auto& entry : DataManager::Instance()->UserData().SCHEDULE_LIST) {
    const ScheduleData* row = TableManager::Instance()->GetScheduleData(entry.INDEX);
    // A plan entry without a table row adds no stats, and the other entries still count.
    if (!row) continue;
    list(row->STAT);
    list(row->LIFE_STAT);
  }
  for (int32_t index : indices) {
    auto* bar = Pools().Pop<UIBagStatBarSlot>(&m_GridOfStat->transform());
    if (!bar) break;
    bar->UpdateUI(ScheduleStatData{.INDEX = index,
                                   .QTY = DataManager::Instance()->GetUserStat(index, false)});
    m_ListOfScheduleStateSlot.push_back(bar);
  }
  m_GridOfStat->Reposition();
  if (m_ScrollViewOfStat) m_ScrollViewOfStat->ResetPosition();
}

void UIScheduleActiveResult::UpdateItems() {
  for (const Item& item : Active().ITEM) {
    // Coins get no slot, so a result of nothing but coins counts as empty below and shows the
    // empty hint.
    if (item.ITEM_CODE == static_cast<int32_t>(kITEM::Coin)) continue;
    auto* slot = Pools().Pop<UIItemSlot>(&m_GridOfItem->transform());
    if (!slot) break;
    slot->UpdateUI(item.ITEM_CODE, item.QTY, false, {});
    m_ListOfItemSlot.push_back(slot);
  }
  // Goes by the slots made rather than the saved items, so the hint also appears if the pool gave
  // none.
  const bool isEmpty = m_ListOfItemSlot.empty();
  if (m_RootOfEmptyItem) m_RootOfEmptyItem->SetActive(isEmpty);
  if (isEmpty) return;
  m_GridOfItem->Reposition();
  if (m_ScrollViewOfItem) m_ScrollViewOfItem->ResetPosition();
}

void UIScheduleActiveResult::OnTouchBtnAd() {
  // Ignores further touches while an advert or its request is running. After a reward the flag
  // stays set, so one opening requests the reward once.
  if (m_IsTouchBtnAd) return;
  m_IsTouchBtnAd = true;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  ShowRewardedAdvert(*this, [this](bool isRewarded) {
    if (!isRewarded) {
      // Without a reward the button works again, and the player can retry.
      m_IsTouchBtnAd = false;
      return;
    }
    // Sent only once the advert reports a reward; the effect waits for the callback of this
    // request.
    NetworkManager::Instance()->ReqScheduleActiveAd(
        Quillmark::BindToOwner(*this, [this] { OnAdvertRewarded(); }));
  });
}

void UIScheduleActiveResult::OnAdvertRewarded() {
  // The offer is used up, so the button goes while the screen stays open for the effect.
  if (m_RootOfBtnAd) m_RootOfBtnAd->SetActive(false);
  if (m_Particle) m_Particle->Play();
  StartTask(CloseAfterEffect());
}

engine::Task UIScheduleActiveResult::CloseAfterEffect() {
  // Also true without a particle, so a screen that has none closes instead of waiting for ever.
  // The object is a local of the coroutine and so lives on while the task is suspended.
  engine::WaitUntil stopped([this] { return !m_Particle || !m_Particle->IsPlaying(); });
  co_await stopped;
  Quillmark::GameManager::Instance()->Pop(this);
}

// Leaves without requesting the advert reward.
void UIScheduleActiveResult::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::Instance()->Pop(this);
}

void UIScheduleActiveResult::DisposeObject() {
  SLayer::DisposeObject();
  Quillmark::GameManager::DisposeObjectList(m_ListOfScheduleStateSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfItemSlot);
}
