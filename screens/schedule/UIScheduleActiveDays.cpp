// The day flow of the day-play screen: a day's pay check and roll, its clip events, the
// result and the end-of-day tests, the skip, and the end of the schedule.

#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextFormat.h"
#include "framework/util/TextExtension.h"
#include "screens/common/UIItemSlot.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/ScheduleStories.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleSearch.h"
#include "screens/schedule/UIScheduleStateSlot.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/analytics/AppEventManager.h"

namespace {

// Days in one schedule; the skip and the end of the days are both measured against it.
constexpr int32_t kDAYS = Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
constexpr int32_t kCOIN = static_cast<int32_t>(kITEM::Coin);

ScheduleManager& Manager() {
  return *ScheduleManager::Instance();
}
Quillmark::SoundManager& Sound() {
  return *Quillmark::SoundManager::Instance();
}
int32_t Date() {
  return DataManager::Instance()->UserData().DATE;
}

// The number a coin label shows ("+1,200", "-50", ""), read back.
int32_t LabelNumber(const std::string& text) {
  std::string digits;
  for (char c : text) {
    // stoi stops at the first character that doesn't fit a number, so "+1,200" with its comma left
    // in would read as 1 instead of 1200.
    if (c != ',') digits += c;
  }
  if (digits.empty()) return 0;
  // stoi throws on text without a number and on values outside the int range; both count as 0.
  try {
    return std::stoi(digits);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// Starts one day: the tutorial, the pay check, the reset of the day flags and then the roll, which
// starts the clip. EndAnimation calls it again for the following day.
void UIScheduleActive::UpdateSchedule() {
  Sound().CheckPlayBGM(kBUNDLE::Sounds, Rules().Row().BGM);
  constexpr auto kTUTORIAL = TutorialData::kTYPE::ScheduleActive;
  // The callback runs this whole method again, so the pay check and the roll stand below this test
  // and don't happen twice for the first day.
  if (!DataManager::Instance()->GetUserIsFinishTutorial(static_cast<int32_t>(kTUTORIAL))) {
    // The first day starts when the tutorial ends.
    TutorialManager::Instance()->Play(kTUTORIAL,
                                      Quillmark::BindToOwner(*this, [this] { UpdateSchedule(); }));
    return;
  }
  if (m_RootOfReward) m_RootOfReward->SetActive(true);
  if (m_RootOfStat) m_RootOfStat->SetActive(true);
  // On false, CheckPay has already ended the schedule, so no clip may start.
  if (!CheckPay()) return;
  // These flags belong to a single day. They are cleared before the clip starts, or its result
  // would count as already applied.
  m_IsSkip = false;
  m_IsCheckResult = false;
  m_IsCheckEvent = false;
  // With DATE 10 and one finished day, the label shows 11.
  UpdateDay(Date() + Manager().FinishCount());
  RollDay();
  if (m_RootOfBtnSkip) m_RootOfBtnSkip->SetActive(true);
}

bool UIScheduleActive::CheckPay() {
  if (Rules().CheckPay()) return true;
  // The day label of an early end shows the day the schedule would have ended on.
  UpdateDay(Date() + kDAYS - Manager().FinishCount());
  UpdateEndSchedule();
  return false;
}

// Settles the outcome before the clip plays; the clip events only reveal and apply it.
void UIScheduleActive::RollDay() {
  m_IsSuccess = Rules().CheckSuccess();
  const kANIMATION clip =
      m_IsSuccess ? kANIMATION::ScheduleActiveSuccess : kANIMATION::ScheduleActiveFail;
  // The enum names double as clip names, so a renamed kANIMATION value needs a clip of the same
  // name.
  m_AnimationName = std::string(engine::EnumName(clip));
  if (m_Animation) m_Animation->Play(m_AnimationName);
  // SFX is a pattern whose placeholder becomes SUCCESS or FAIL, so both sounds have to exist for a
  // schedule.
  Sound().PlayEffect(kBUNDLE::Sounds,
                     FormatText(Rules().Row().SFX, {m_IsSuccess ? "SUCCESS" : "FAIL"}), 1.0f);
}

void UIScheduleActive::UpdateUser(int32_t frame) {
  // Frames up to 5 look the same for either outcome. With GROUP_CODE 101, frame 5 gives 101_D_5
  // and frame 6 of a success gives 101_S_6.
  const std::string phase = frame <= 5 ? "D" : (m_IsSuccess ? "S" : "F");
  const std::string name = FormatText(
      "{0}_{1}_{2}", {std::to_string(Rules().Row().GROUP_CODE), phase, std::to_string(frame)});
  UpdatePicture(m_TextureOfUser.Get(), "Schedule", name);
  UpdatePicture(m_TextureOfResult.Get(), "Schedule", m_IsSuccess ? "Success" : "Fail");
}

void UIScheduleActive::UpdateArrow() {
  Sound().PlayEffect(kBUNDLE::Sounds, m_IsSuccess ? kSOUND::SCH_SUCCESS : kSOUND::SCH_FAIL, 1.0f);
  UpdateResult(false);
}

void UIScheduleActive::UpdateResult(bool isSkip) {
  // Lets a day's result through once, even when the clip event and a skip both reach this point.
  if (m_IsCheckResult) return;
  m_IsCheckResult = true;
  const ScheduleDayResult result = Rules().UpdateResult(m_IsSuccess);
  for (const ScheduleStatData& change : result.barChanges) {
    for (UIScheduleStateSlot* slot : m_ListOfStatSlot) {
      if (slot->GetIndex() == change.INDEX) slot->AddStat(change.QTY);
    }
  }
  for (const Item& item : result.newItems) {
    auto* slot = Quillmark::PoolManager::Instance()->Pop<UIItemSlot>(&m_GridOfInven->transform());
    // The rules have already applied the result, so a missing slot affects only what is shown.
    if (!slot) break;
    slot->UpdateUI(item.ITEM_CODE, item.QTY, false, {});
    m_ListOfRewardSlot.push_back(slot);
  }
  if (!result.newItems.empty()) {
    m_GridOfInven->Reposition();
    UpdateEmptyReward();
  }
  // During a skip, SkipDays plays the effects itself at the end, once for all the days it
  // resolved.
  if (!isSkip) UpdateResultEffect();
}

void UIScheduleActive::EndAnimation() {
  if (m_Animation) m_Animation->Stop();
  // Counted before the tests below, so the third day raises the count from 2 to 3 and ends the
  // schedule.
  Manager().FinishCount(Manager().FinishCount() + 1);
  // On true, UpdateEvent has already called UpdateEndSchedule, and a second call here would end
  // the schedule twice.
  if (UpdateEvent()) return;
  // Three finished days or more: the days are over, whatever brought the count there.
  if (Manager().FinishCount() >= kDAYS) {
    UpdateEndSchedule();
  } else {
    UpdateSchedule();
  }
}

bool UIScheduleActive::UpdateEvent() {
  // Marks the tests as done before they run, so that SkipDays does not repeat them for the same
  // day.
  m_IsCheckEvent = true;
  if (!Rules().UpdateEvent()) return false;
  UpdateEndSchedule();
  return true;
}

void UIScheduleActive::UpdateResultEffect() {
  for (UIScheduleStateSlot* slot : m_ListOfStatSlot) slot->PlayEffect();
  UpdateCoin();
}

void UIScheduleActive::UpdateCoin() {
  if (!m_LabelOfCoin) return;
  const int32_t coins = Manager().GetItemQty(kCOIN);
  const int32_t shown = LabelNumber(m_LabelOfCoin->Text());
  // The label is the only record of the amount shown: a total of 1200 against "+1,200" leaves it
  // alone.
  if (coins == shown) return;
  m_LabelOfCoin->SetText((coins > 0 ? "+" : "") +
                         Quillmark::TextExtension::ParseToCashFormat(coins));
}

void UIScheduleActive::OnTouchSkip() {
  // The last day can't be skipped: with two days finished, 2 + 1 reaches 3 and the touch is
  // ignored.
  if (m_IsSkip || Manager().FinishCount() + 1 >= kDAYS) return;
  m_IsSkip = true;
  Sound().StopEffect();
  // The clip is stopped first, so that its remaining events don't mix with the days resolved
  // below.
  if (m_Animation) m_Animation->Stop();
  SkipDays();
}

// Resolves the day in progress and every further day but the last at once; the bars then
// show only the change of the last day resolved.
void UIScheduleActive::SkipDays() {
  // A skip on day 1 gives 3 - 1 - 0 = 2 rounds, for days 1 and 2, and a skip on day 2 gives one.
  // UpdateSchedule then plays day 3 normally.
  const int32_t repeats = kDAYS - 1 - Manager().FinishCount();
  for (int32_t i = 0; i < repeats; ++i) {
    Manager().FinishCount(Manager().FinishCount() + 1);
    // Round 0 is the day in progress, whose pay check and roll UpdateSchedule has already done.
    if (i > 0) {
      if (!CheckPay()) return UpdateResultEffect();
      m_IsSuccess = Rules().CheckSuccess();
    }
    // UpdateArrow may have applied this day's result before the touch.
    if (!m_IsCheckResult) UpdateResult(true);
    if (!m_IsCheckEvent && UpdateEvent()) return UpdateResultEffect();
    // The next round is a new day, and flags left set would suppress its result and its tests.
    m_IsCheckResult = false;
    m_IsCheckEvent = false;
  }
  UpdateResultEffect();
  UpdateSchedule();
}

void UIScheduleActive::UpdateEndSchedule() {
  if (m_RootOfBtnSkip) m_RootOfBtnSkip->SetActive(false);
  // The order decides what is shown: a search story goes ahead of a death, and a death ahead of
  // the end story.
  if (Rules().SearchStoryIndex() != Constants::kEMPTY_CODE) {
    // Copied into a local so that the callback carries the value itself and does not need this
    // screen.
    const int32_t story = Rules().SearchStoryIndex();
    Quillmark::GameManager::Instance()->Push<UIScheduleSearch>(
        [story](UIScheduleSearch* search) {
          if (search) search->UpdateUI(story);
        },
        Constants::kPREFAB_UI_SCHEDULE_SEARCH);
    return;
  }
  if (Rules().IsDeath()) return Manager().Death();
  Quillmark::AppEventManager::Instance()->Schedule(true);
  ScheduleStories::Play(Manager().EndStoryIndex(), false);
}
