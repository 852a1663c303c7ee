/*
 * Measures the player's performances against their condition lists in two separate ways.
 * IsFulfilled gives a yes or no per condition and backs GetUserIsValidPerform and the finish
 * count. PerformProgress adds up a number that IsReached compares with the summed target, which is
 * how waiting rewards are found. PerformProgress calls back into DataManager for item counts and
 * targets, and follows conditions that refer to other performances. Both ways read the PERFORM
 * record, but only the progress way looks at its daily part.
 */
#include <algorithm>
#include <set>

#include "data/store/DataManager.h"
#include "data/store/RecordLookup.h"
#include "data/tables/TableManager.h"
#include "engine/util/Saturating.h"

namespace {

using kIF = PerformIfData::kTYPE;

const TableManager& Tables() {
  return *TableManager::Instance();
}

bool IsNecessity(const Item& used) {
  return Tables().GetItemTypeData(used.ITEM_CODE) == ItemTableData::kTYPE::Necessity;
}

// Counts records, not quantities: one necessity used five times adds 1, two different ones used
// once add 2.
int32_t NecessityRecordCount(const Perform& perform) {
  return static_cast<int32_t>(
      std::count_if(perform.USE_ITEM.begin(), perform.USE_ITEM.end(), IsNecessity));
}

// Finished stories whose STORY_SEQ row is a normal ending; stories without a row are
// passed over.
int32_t NormalEndingStoryCount(const Perform& perform) {
  return static_cast<int32_t>(
      std::count_if(perform.STORY.begin(), perform.STORY.end(), [](const IndexData& story) {
        const StorySeqTableData* row = Tables().GetStorySeqData(story.INDEX);
        return row && row->TYPE == StorySeqTableData::kTYPE::NormalEnding;
      }));
}

// Tests against the overall totals, never DAILY_PERFORM. The kinds that look for an INDEX in STORY
// or FINISH_PERFORM ignore QTY, and so does NormalEndingStory.
bool IsFulfilled(const Perform& perform, const PerformIfData& condition) {
  switch (condition.TYPE) {
    case kIF::Attendance:
      return perform.CONNECT_COUNT >= condition.QTY;
    case kIF::ScheduleCount:
      return perform.SCHEDULE_COUNT >= condition.QTY;
    case kIF::Story:
      return HasIndex(perform.STORY, condition.INDEX);
    case kIF::UseItem: {
      const Item* used = FindItem(perform.USE_ITEM, condition.INDEX);
      // A record must exist, so a condition with QTY 0 still fails for an item that was never
      // used.
      return used && used->QTY >= condition.QTY;
    }
    case kIF::PurchaseCostume:
      return perform.PURCHASE_COSTUME_COUNT >= condition.QTY;
    case kIF::Perform:
      return HasIndex(perform.FINISH_PERFORM, condition.INDEX);
    case kIF::NecessityCount:
      return perform.NECESSITY_COUNT >= condition.QTY;
    case kIF::EquipTool:
      return perform.EQUIP_TOOL_COUNT >= condition.QTY;
    case kIF::EquipCostume:
      return perform.EQUIP_COSTUME_COUNT >= condition.QTY;
    case kIF::NormalEndingStory:
      return NormalEndingStoryCount(perform) > 0;
    case kIF::ObtainItem: {
      const Item* obtained = FindItem(perform.OBTAIN_ITEM, condition.INDEX);
      return obtained && obtained->QTY >= condition.QTY;
    }
    case kIF::UseNecessity: {
      const int32_t records = NecessityRecordCount(perform);
      // At least one record is required even when QTY is 0.
      return records > 0 && records >= condition.QTY;
    }
    case kIF::None:
      break;
  }
  // A condition of kind None, or of a value not listed above, does not block the performance.
  return true;
}

// Progress of one condition list. `visiting` holds the performances whose progress is
// being computed further up, so a Perform condition that leads back to one of them counts
// 0 instead of recursing without end.
class PerformProgress {
 public:
  // The tab stays the same for referenced performances, so one reached from a Daily list is also
  // measured with the daily counters where those exist.
  PerformProgress(const DataManager& data, PerformData::kTAB_TYPE tab) : m_Data(data), m_Tab(tab) {}

  int32_t Count(const std::vector<PerformIfData>& conditions) {
    const Perform& perform = m_Data.UserData().PERFORM;
    const DailyPerform& daily = perform.DAILY_PERFORM;
    const bool isDaily = m_Tab == PerformData::kTAB_TYPE::Daily;
    int32_t count = 0;
    for (const PerformIfData& condition : conditions) {
      // Conditions without IS_COUNT add nothing here or in GetUserPerformTargetCount, which keeps
      // progress and target comparable.
      if (!condition.IS_COUNT) continue;
      // Counter kinds assign and so replace the count so far, while story, item, necessity record
      // and performance kinds add to it. The order of a list therefore matters: Attendance with 5
      // connections followed by a finished Story gives 6, the reverse order gives 5.
      switch (condition.TYPE) {
        case kIF::Attendance:
          count = isDaily ? daily.CONNECT_COUNT : perform.CONNECT_COUNT;
          break;
        case kIF::ScheduleCount:
          count = isDaily ? daily.SCHEDULE_COUNT : perform.SCHEDULE_COUNT;
          break;
        case kIF::Story:
          count += HasIndex(perform.STORY, condition.INDEX) ? 1 : 0;
          break;
        case kIF::UseItem:
          count = engine::SaturatingAdd(
              count, m_Data.GetUserPerformUseItemCount(condition.INDEX, isDaily));
          break;
        case kIF::PurchaseCostume:
          count = perform.PURCHASE_COSTUME_COUNT;
          break;
        case kIF::Perform:
          count += IsReferencedPerformProgressing(condition.INDEX) ? 1 : 0;
          break;
        case kIF::NecessityCount:
          count = perform.NECESSITY_COUNT;
          break;
        case kIF::EquipTool:
          count = perform.EQUIP_TOOL_COUNT;
          break;
        case kIF::EquipCostume:
          count = perform.EQUIP_COSTUME_COUNT;
          break;
        case kIF::NormalEndingStory:
          count += NormalEndingStoryCount(perform);
          break;
        case kIF::ObtainItem:
          count =
              engine::SaturatingAdd(count, m_Data.GetUserPerformObtainItemCount(condition.INDEX));
          break;
        case kIF::UseNecessity:
          count += NecessityRecordCount(perform);
          break;
        case kIF::None:
          break;
      }
    }
    return count;
  }

 private:
  bool IsReferencedPerformProgressing(int32_t performIndex) {
    // A failed insert means this performance is already being computed further up. If 7 refers to
    // 8 and 8 back to 7, counting the list of 7 enters 8, then 7, then meets 8 again and stops
    // with 0. The starting list has no index of its own, which is why 7 is entered once more.
    if (!m_Visiting.insert(performIndex).second) return false;
    const std::vector<PerformIfData>& conditions = Tables().GetPerformIfDataList(performIndex);
    const int32_t progress = Count(conditions);
    // Removed again so that the set holds only the current chain; another condition may refer to
    // the same performance and must still count it.
    m_Visiting.erase(performIndex);
    if (progress <= 0) return false;
    // Any progress above 0 is normally enough for a referenced performance. On the Daily tab, one
    // whose first condition is UseItem has to reach its full target: with a target of 3, two uses
    // count 0 and three count 1.
    const bool mustReachTarget = m_Tab == PerformData::kTAB_TYPE::Daily && !conditions.empty() &&
                                 conditions.front().TYPE == kIF::UseItem;
    return !mustReachTarget || progress >= m_Data.GetUserPerformTargetCount(conditions);
  }

  const DataManager& m_Data;
  PerformData::kTAB_TYPE m_Tab;
  std::set<int32_t> m_Visiting;
};

bool IsReached(int32_t progress, int32_t target) {
  // A target of 0 cannot be divided by, so any progress at all reaches it. Otherwise 3 of 3 gives
  // 1.0 and is reached, while 2 of 3 is not.
  if (target == 0) return progress > 0;
  return static_cast<double>(progress) / static_cast<double>(target) >= 1.0;
}

}  // namespace

bool DataManager::GetUserIsValidPerform(const std::vector<PerformIfData>& conditions) const {
  // An empty condition list is valid, since all_of is true for an empty range.
  return std::all_of(conditions.begin(), conditions.end(), [this](const PerformIfData& condition) {
    return IsFulfilled(m_UserData.PERFORM, condition);
  });
}

int32_t DataManager::GetUserPerformTargetCount(const std::vector<PerformIfData>& conditions) const {
  int32_t target = 0;
  for (const PerformIfData& condition : conditions) {
    // Quantities add up over the counted conditions, so 3 and 5 make a target of 8; the sum stops
    // at the int32_t limit instead of overflowing.
    if (condition.IS_COUNT) target = engine::SaturatingAdd(target, condition.QTY);
  }
  return target;
}

int32_t DataManager::GetUserPerformCurrentCount(
    PerformData::kTAB_TYPE tab, const std::vector<PerformIfData>& conditions) const {
  return PerformProgress(*this, tab).Count(conditions);
}

int32_t DataManager::GetUserPerformUseItemCount(int32_t itemCode, bool isDaily) const {
  const Perform& perform = m_UserData.PERFORM;
  return ItemQty(isDaily ? perform.DAILY_PERFORM.USE_ITEM : perform.USE_ITEM, itemCode);
}

int32_t DataManager::GetUserPerformObtainItemCount(int32_t itemCode) const {
  return ItemQty(m_UserData.PERFORM.OBTAIN_ITEM, itemCode);
}

bool DataManager::GetUserIsPerformReward() const {
  const Perform& perform = m_UserData.PERFORM;
  // Each tab brings its own claimed list, because daily claims and overall claims are recorded
  // apart. A claimed step is passed over before its progress is computed.
  auto anyWaiting = [this](PerformData::kTAB_TYPE tab, const std::vector<IndexData>& claimed) {
    for (const PerformData* step : Tables().GetPerformDataList(tab)) {
      if (HasIndex(claimed, step->INDEX)) continue;
      if (IsReached(GetUserPerformCurrentCount(step->TYPE, step->IF),
                    GetUserPerformTargetCount(step->IF))) {
        return true;
      }
    }
    return false;
  };
  // The Total steps are examined only when no Daily step is waiting.
  return anyWaiting(PerformData::kTAB_TYPE::Daily, perform.DAILY_PERFORM.FINISH_PERFORM) ||
         anyWaiting(PerformData::kTAB_TYPE::Total, perform.FINISH_PERFORM);
}

int32_t DataManager::GetUserPerformFinishCount() const {
  const std::vector<const PerformData*> steps =
      Tables().GetPerformDataList(PerformData::kTAB_TYPE::Total);
  // Uses the yes or no test and ignores the claimed list, so steps whose reward was already taken
  // count too. IS_COUNT plays no part here, unlike in GetUserIsPerformReward.
  return static_cast<int32_t>(
      std::count_if(steps.begin(), steps.end(),
                    [this](const PerformData* step) { return GetUserIsValidPerform(step->IF); }));
}
