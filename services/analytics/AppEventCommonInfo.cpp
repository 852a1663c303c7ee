// The block of the player's progress most analytics events carry.
#include <algorithm>

#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "services/analytics/AppEventManager.h"

namespace Quillmark {
namespace {

constexpr int32_t kDIA = 100;
constexpr int32_t kCOIN = 101;

// Rows with QTY 0 are skipped, so a costume that is listed but not held does not count.
std::int64_t OwnedCostumes() {
  const std::vector<const Item*> costumes =
      DataManager::Instance()->GetUserItemTypeList(ItemTableData::kTYPE::Costume);
  return std::count_if(costumes.begin(), costumes.end(),
                       [](const Item* item) { return item->QTY > 0; });
}

// Goes over the rows of the Total tab only and asks DataManager, row by row, whether the user
// meets the row's IF condition.
std::int64_t MetTotalPerforms() {
  const std::vector<const PerformData*> rows =
      TableManager::Instance()->GetPerformDataList(PerformData::kTAB_TYPE::Total);
  return std::count_if(rows.begin(), rows.end(), [](const PerformData* row) {
    return DataManager::Instance()->GetUserIsValidPerform(row->IF);
  });
}

// A worn item code without a shop row gives an empty text, so costume_wear is still sent, only
// without a value.
std::string WornCostumeEvent(const UserData& user) {
  const ShopData* row = TableManager::Instance()->GetShopData(user.COSTUME.ITEM_CODE);
  return row ? row->APP_EVENT : std::string();
}

}  // namespace

void AppEventManager::AddCommonInfo(AppEventParams& params) {
  DataManager* data = DataManager::Instance();
  const UserData& user = data->UserData();
  // This test comes before the first push, so the block is added whole or not at all; the caller's
  // own parameters stay and its event still goes out.
  if (user.DT == 0) return;
  params.push_back({"saw_ending", static_cast<std::int64_t>(user.PERFORM.STORY.size())});
  // The braces refuse a narrowing conversion at compile time, unlike the static_cast needed for
  // the unsigned size above.
  params.push_back({"have_dia", std::int64_t{data->GetUserItemCount(kDIA)}});
  params.push_back({"have_coin", std::int64_t{data->GetUserItemCount(kCOIN)}});
  params.push_back({"have_costume", OwnedCostumes()});
  params.push_back({"costume_wear", WornCostumeEvent(user)});
  params.push_back({"have_perform", MetTotalPerforms()});
  params.push_back(
      {"perform_reward", static_cast<std::int64_t>(user.PERFORM.FINISH_PERFORM.size())});
}

}  // namespace Quillmark
