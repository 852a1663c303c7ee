#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/PayData.h"
#include "data/user/Item.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"

QM_ENUM_VALUES(kSHOP_TYPE, int32_t, (None, 0), (Dia, 1), (Coin, 2), (Necessity, 3), (Weapon, 4),
               (Costume, 5), (Ad, 6))

// Table SHOP: one row of goods, keyed by the item code of the goods.
struct ShopData {
  int32_t INDEX = 0;
  std::string APP_EVENT;
  int32_t DESC_INDEX = 0;
  bool ACTIVE = false;
  int32_t TYPE = 0;  // kSHOP_TYPE
  PayData PAY;
  int32_t SORT_ORDER = 0;  // shop slots are named SORT_ORDER + 100 so the grid sorts by it
  int32_t IF_INDEX = 0;
  int32_t MAX_PURCHASE = 0;  // above 0: sold out once owned
  bool DIRECT = false;
  std::vector<Item> REWARD;
  QM_RECORD(ShopData, INDEX, APP_EVENT, DESC_INDEX, ACTIVE, TYPE, PAY, SORT_ORDER, IF_INDEX,
            MAX_PURCHASE, DIRECT, REWARD)
};
