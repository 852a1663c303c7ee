#pragma once

#include <cstdint>
#include <string_view>

#include "data/user/UserRecords.h"
#include "engine/json/Json.h"
#include "framework/core/Singleton.h"

// Writes item log entries into change packets, so the backend records how currency and
// items changed hands beside their new amounts.
class UserLogManager : public Quillmark::SingletonObject<UserLogManager> {
 public:
  // Adds {"ITEM_CODE", "BEFORE_QTY": before, "AFTER_QTY": before + change, "QTY": change,
  // "TYPE": kind} to the packet's LOG section. The first entry of a packet also asks the
  // backend to delete the entries it holds (nulls over their positions) and empties the
  // live log, whose positions the packet's entries take from 0 up.
  void AddUserLog(engine::Json& packet, Log::kTYPE kind, int32_t itemCode, int32_t change,
                  int32_t before);
  void AddUserLog(engine::Json& packet, std::string_view kind, int32_t itemCode, int32_t change,
                  int32_t before);
};
