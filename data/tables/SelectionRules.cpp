/*
 * Chooses table rows that fit the player's current progress: the schedule grade on offer, the next
 * story, a death ending, the performance step to show, and whether goods are sold out; it also
 * draws random box prizes. Nothing is cached: the lists are scanned on each call and progress is
 * read through DataManager, so the same call can answer differently as the user data changes. Row
 * order matters, because it settles ties, grade steps and chain steps.
 */
#include <algorithm>
#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/store/UserStoryConditions.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"

namespace {

const DataManager& User() {
  return *DataManager::Instance();
}

// The grade ladder's counter moves for every met condition, whichever rows met them.
int32_t MetConditionCount(const std::vector<const ScheduleData*>& grades) {
  const DataManager& user = User();
  // Starts at -1 so that the number of met conditions becomes an index: two met conditions give 1,
  // the second grade. A row adds at most one, so the result stays below grades.size().
  int32_t counter = -1;
  for (const ScheduleData* grade : grades) {
    const ConditionData& condition = grade->CONDITION;
    int32_t value = 0;
    switch (static_cast<kSCHEDULE_CONDITION_MAIN>(condition.MAIN)) {
      case kSCHEDULE_CONDITION_MAIN::LIFE_STAT:
        value = user.GetUserStat(condition.SUB, false);
        break;
      case kSCHEDULE_CONDITION_MAIN::STAT:
        value = user.GetUserStat(condition.SUB, true);
        break;
      case kSCHEDULE_CONDITION_MAIN::COUNT:
        value = user.GetUserGroupCodeScheduleCount(grade->GROUP_CODE);
        break;
      default:
        // A row with another kind of condition never raises the counter.
        continue;
    }
    if (DataManager::IsScheduleCondition(value, condition.QTY)) ++counter;
  }
  return counter;
}

const ScheduleData* OfferedGrade(const std::vector<const ScheduleData*>& grades) {
  // A lone row is offered without checking its condition. The list must not be empty, since
  // front() is used here and below.
  if (grades.size() == 1) return grades.front();
  const int32_t counter = MetConditionCount(grades);
  if (counter < 0) {
    // No grade unlocked, which the tables should never allow: keep the group playable
    // at its first grade.
    engine::Log::Warning("tables: no grade of schedule group " +
                         std::to_string(grades.front()->GROUP_CODE) + " is unlocked");
    return grades.front();
  }
  return grades[static_cast<size_t>(counter)];
}

}  // namespace

std::vector<const ScheduleData*> TableManager::GetScheduleListData(int32_t tab) const {
  const int32_t firstGroup = static_cast<int32_t>(kSCHEDULE_ACTIVE_TYPE::FarmSupport);
  // The enum supplies only the number of groups; their codes are taken to run consecutively from
  // FarmSupport, and a row with a code outside that run is never offered.
  const int32_t groupCount =
      static_cast<int32_t>(engine::EnumValues<kSCHEDULE_ACTIVE_TYPE>().size());
  std::vector<const ScheduleData*> offered;
  for (int32_t group = firstGroup; group < firstGroup + groupCount; ++group) {
    std::vector<const ScheduleData*> grades;
    for (const ScheduleData& row : m_ListOfScheduleData) {
      if (row.TAB == tab && row.GROUP_CODE == group) grades.push_back(&row);
    }
    if (!grades.empty()) offered.push_back(OfferedGrade(grades));
  }
  return offered;
}

int32_t TableManager::GetStoryIndexWithType(StorySeqTableData::kTYPE type,
                                            bool isScheduleData) const {
  const UserStoryConditions user(User());
  const StorySeqTableData* chosen = nullptr;
  for (const StorySeqTableData& row : m_ListOfStorySeqData) {
    if (row.TYPE != type || !row.IsCondition(user, isScheduleData)) continue;
    // The >= lets a later row win a tie: with ORDER 5, 7, 7 the third row is chosen.
    if (!chosen || row.ORDER >= chosen->ORDER) chosen = &row;
  }
  return chosen ? chosen->INDEX : Constants::kEMPTY_CODE;
}

int32_t TableManager::GetDeathEndingStoryIndex() const {
  const DataManager& user = User();
  const StorySeqTableData* chosen = nullptr;
  for (const StorySeqTableData& row : m_ListOfStorySeqData) {
    if (row.TYPE != StorySeqTableData::kTYPE::DeathEnding) continue;
    int32_t score = 0;
    for (const StorySeqIfData& entry : row.IF) {
      const int32_t value =
          user.GetUserStat(entry.INDEX, false) + user.Ledger().GetStatQty(entry.INDEX);
      // A stat at or below zero, ledger quantity included, speaks for the ending and one above
      // zero against it. Values 0, -2 and 5 score 1 + 1 - 1 = 1, which qualifies; an even split or
      // an empty IF scores 0 and does not.
      score += value <= 0 ? 1 : -1;
    }
    // The lowest ORDER wins, the reverse of GetStoryIndexWithType, and the strict comparison keeps
    // the earlier row on a tie.
    if (score > 0 && (!chosen || row.ORDER < chosen->ORDER)) chosen = &row;
  }
  return chosen ? chosen->INDEX : 0;
}

float RandomBoxData::TotalWeight() const {
  float total = 0;
  for (const RewardData& prize : REWARD) total += prize.PROB;
  return total;
}

const RewardData* RandomBoxData::PickReward(float r) const {
  for (const RewardData& prize : REWARD) {
    // With weights 1 and 3, r = 2.5 is not below 1, drops to 1.5 and is below 3, so the second
    // prize is taken.
    if (r < prize.PROB) return &prize;
    r -= prize.PROB;
  }
  // Reached when r equals the total or rounding leaves a remainder; the last prize then takes the
  // draw.
  return REWARD.empty() ? nullptr : &REWARD.back();
}

std::optional<RewardData> TableManager::GetRandomBoxReward(int32_t boxItemCode) const {
  auto box =
      std::find_if(m_ListOfRandomBoxData.begin(), m_ListOfRandomBoxData.end(),
                   [boxItemCode](const RandomBoxData& row) { return row.INDEX == boxItemCode; });
  if (box == m_ListOfRandomBoxData.end()) {
    engine::Log::Warning("tables: no RANDOM_BOX row " + std::to_string(boxItemCode));
    return std::nullopt;
  }
  // Drawing up to the total weight means the PROB values need not add up to 1.
  const RewardData* prize =
      box->PickReward(engine::Random::Shared().Range(0.0f, box->TotalWeight()));
  if (!prize) return std::nullopt;
  return *prize;
}

namespace {

// The shown step of a chain: a single row; else its first unfulfilled row, or the last
// row when every row is fulfilled.
const PerformData* ShownStep(const std::vector<const PerformData*>& chain) {
  if (chain.empty()) return nullptr;
  if (chain.size() == 1) return chain.front();
  for (const PerformData* step : chain) {
    if (!User().GetUserIsValidPerform(step->IF)) return step;
  }
  return chain.back();
}

std::vector<const PerformData*> ChainOf(const std::vector<const PerformData*>& rows,
                                        int32_t group) {
  std::vector<const PerformData*> chain;
  for (const PerformData* row : rows) {
    if (row->GROUP_CODE == group) chain.push_back(row);
  }
  return chain;
}

std::vector<const PerformData*> AllRows(const std::vector<PerformData>& rows) {
  std::vector<const PerformData*> all;
  for (const PerformData& row : rows) all.push_back(&row);
  return all;
}

}  // namespace

std::vector<const PerformData*> TableManager::GetPerformDataList(PerformData::kTAB_TYPE tab) const {
  std::vector<const PerformData*> tabRows;
  for (const PerformData& row : m_ListOfPerformData) {
    if (row.TYPE == tab) tabRows.push_back(&row);
  }
  std::vector<const PerformData*> shown;
  int32_t previousGroup = 0;
  for (const PerformData* row : tabRows) {
    // A change of GROUP_CODE marks a new chain, so a group's rows must be adjacent in the table to
    // be listed once.
    if (row->GROUP_CODE != previousGroup || previousGroup == 0) {
      shown.push_back(ShownStep(ChainOf(tabRows, row->GROUP_CODE)));
    }
    previousGroup = row->GROUP_CODE;
  }
  return shown;
}

const PerformData* TableManager::GetGroupCodePerformData(int32_t groupCode) const {
  return ShownStep(ChainOf(AllRows(m_ListOfPerformData), groupCode));
}

bool TableManager::GetIsSoldOut(int32_t itemCode) const {
  const ShopData* row = GetShopData(itemCode);
  // Goods without a SHOP row or without a purchase limit never count as sold out, even when owned.
  if (!row || row->MAX_PURCHASE <= 0) return false;
  return User().GetUserItemCount(itemCode) > 0;
}
