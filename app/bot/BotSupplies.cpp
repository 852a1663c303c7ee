/*
 * Picks the one necessity to use next: it walks the life stats in enum order and stops at the
 * first that is below the top-up level and can be raised. For each low stat the bag is searched
 * before the shop. Nothing is changed here, as each call reads the current stats, items and coins,
 * so OnLobby, OnBag and OnShop ask again after a use until nothing is left to do.
 */
#include "app/bot/BotSupplies.h"

#include <vector>

#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/ItemTableData.h"
#include "data/tables/ShopData.h"
#include "data/tables/TableManager.h"
#include "data/user/Item.h"
#include "engine/util/Enum.h"

namespace {

// Life stats are topped up to this before a plan: a plan of three schedules drains at most
// about 36 of one, and a necessity raises one by 20.
constexpr int32_t kTOP_UP_LIFE_STAT = 60;

bool Raises(int32_t itemCode, int32_t lifeStat) {
  const ItemTableData* item = TableManager::Instance()->GetItemData(itemCode);
  return item && item->TYPE == ItemTableData::kTYPE::Necessity && item->GetLifeStat(lifeStat) > 0;
}

std::optional<BotSupply> SupplyFor(int32_t lifeStat) {
  const DataManager& data = *DataManager::Instance();
  for (const Item* owned : data.GetUserItemTypeList(ItemTableData::kTYPE::Necessity)) {
    if (owned->QTY > 0 && Raises(owned->ITEM_CODE, lifeStat))
      return BotSupply{owned->ITEM_CODE, true};
  }
  const TableManager& tables = *TableManager::Instance();
  for (const ShopData* row : tables.GetShopTypeListData(kSHOP_TYPE::Necessity)) {
    const bool paidInCoins = row->PAY.ITEM_CODE == static_cast<int32_t>(kITEM::Coin);
    // With a single reward, the item checked below is all that the row gives.
    if (row->REWARD.size() != 1 || !paidInCoins || tables.GetIsSoldOut(row->INDEX)) continue;
    // A shop supply carries the row's INDEX, not the reward's item code; OnShop matches it against
    // the shop's selection and slots.
    if (Raises(row->REWARD.front().ITEM_CODE, lifeStat) &&
        data.GetUserItemCount(row->PAY.ITEM_CODE) >= row->PAY.QTY)
      return BotSupply{row->INDEX, false};
  }
  return std::nullopt;
}

}  // namespace

std::optional<BotSupply> NextBotSupply() {
  const DataManager& data = *DataManager::Instance();
  for (kLIFE_STAT_TYPE type : engine::EnumValues<kLIFE_STAT_TYPE>()) {
    const auto lifeStat = static_cast<int32_t>(type);
    if (data.GetUserStat(lifeStat, false) >= kTOP_UP_LIFE_STAT) continue;
    // A low stat that nothing can raise does not end the search: the later stats still get their
    // turn.
    if (std::optional<BotSupply> supply = SupplyFor(lifeStat)) return supply;
  }
  return std::nullopt;
}
