#pragma once

#include "data/tables/ShopData.h"
#include "engine/core/Event.h"

// Opens the currency store on a tab, or switches the open store to it.
void OpenStore(kSHOP_TYPE type);
// Follows the price checks that ask for the store (DataManager::OnShowStore) for as long as
// the connection is kept.
engine::Connection FollowStoreRequests();
