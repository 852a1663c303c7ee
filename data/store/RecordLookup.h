#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/user/Item.h"

// Searches of the user document's lists: the first matching record in list order.

// The item record of that code; none for code 0 or when the list has none.
inline const Item* FindItem(const std::vector<Item>& list, int32_t itemCode) {
  if (itemCode == 0) return nullptr;
  auto found = std::find_if(list.begin(), list.end(),
                            [itemCode](const Item& item) { return item.ITEM_CODE == itemCode; });
  return found == list.end() ? nullptr : &*found;
}

// QTY of that code in the list; 0 when absent or code 0.
inline int32_t ItemQty(const std::vector<Item>& list, int32_t itemCode) {
  const Item* item = FindItem(list, itemCode);
  return item ? item->QTY : 0;
}

template <typename R>
const R* FindIndex(const std::vector<R>& list, int32_t index) {
  auto found = std::find_if(list.begin(), list.end(),
                            [index](const R& record) { return record.INDEX == index; });
  return found == list.end() ? nullptr : &*found;
}

template <typename R>
bool HasIndex(const std::vector<R>& list, int32_t index) {
  return FindIndex(list, index) != nullptr;
}
