#pragma once

#include <cstdint>
#include <optional>

// A necessity the bot uses before its next plan, and where it comes from.
struct BotSupply {
  int32_t itemCode = 0;
  // Held in the bag; otherwise bought in the shop with coins and used at once.
  bool inBag = false;
};

// The necessity a careful player uses now: one that raises a life stat below the top-up
// level, from the bag when it holds one, else from the shop when the coins cover it;
// nothing when every life stat is high enough or nothing can be had.
std::optional<BotSupply> NextBotSupply();
