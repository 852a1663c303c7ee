/*
 * Builds the LOG section of a change packet, one entry per call. The packet itself holds the state
 * between calls: a missing section marks the first entry, and the entries already written give the
 * next position.
 */
#include "net/log/UserLogManager.h"

#include <string>

#include "data/store/DataManager.h"

namespace {

constexpr std::string_view kLOG = "LOG";

// A LOG section for a packet that has none: nulls over the positions of the entries the
// backend holds from the last packet, whose live copies are dropped.
engine::Json NewLogSection(std::vector<Log>& liveLog) {
  // With three live entries the section starts as nulls at "0", "1" and "2". The first new entry
  // replaces the null at "0", the second the one at "1", and the null at "2" remains.
  engine::Json section = engine::Json::object();
  for (size_t i = 0; i < liveLog.size(); ++i) section[std::to_string(i)] = nullptr;
  liveLog.clear();
  return section;
}

size_t WrittenEntryCount(const engine::Json& section) {
  size_t count = 0;
  // Nulls are not counted, so the count is also the next free position.
  for (const auto& entry : section) count += entry.is_null() ? 0 : 1;
  return count;
}

}  // namespace

void UserLogManager::AddUserLog(engine::Json& packet, Log::kTYPE kind, int32_t itemCode,
                                int32_t change, int32_t before) {
  AddUserLog(packet, engine::EnumName(kind), itemCode, change, before);
}

void UserLogManager::AddUserLog(engine::Json& packet, std::string_view kind, int32_t itemCode,
                                int32_t change, int32_t before) {
  engine::Json& section = packet[kLOG];
  // operator[] has just created a null member if the packet had no LOG, so this holds for the
  // first entry only.
  if (!section.is_object()) section = NewLogSection(DataManager::Instance()->UserData().LOG);
  section[std::to_string(WrittenEntryCount(section))] = {{"ITEM_CODE", itemCode},
                                                         {"BEFORE_QTY", before},
                                                         {"AFTER_QTY", before + change},
                                                         {"QTY", change},
                                                         {"TYPE", std::string(kind)}};
}
