#pragma once

#include <vector>

#include "data/store/MergeNotice.h"
#include "data/user/UserData.h"
#include "engine/json/Json.h"

// Section parsers: each applies one section of a user document or change reply to the live
// list, member by member in document order. A section that is missing (pass JSON null) or
// JSON null changes nothing.

// Identity ITEM_CODE = key; key 102 (AdRemove) switches adverts off.
void ParseToItemData(const engine::Json& node, std::vector<Item>& list, MergeNotices& notices);
// Identity INDEX = key; a null entry removes every record with that INDEX.
void ParseToScheduleData(const engine::Json& node, std::vector<Schedule>& list);
// Identity: the entry's own ORDER.
void ParseToScheduleListData(const engine::Json& node, std::vector<ScheduleList>& list);
// Overlays the record, then merges its ITEM list by the item rule.
void ParseToScheduleActiveData(const engine::Json& node, ScheduleActive& record,
                               MergeNotices& notices);
void ParseToSelectData(const engine::Json& node, std::vector<IndexData>& list);
// A null entry is skipped.
void ParseToStateData(const engine::Json& node, std::vector<Stat>& list);
// Identity INDEX = key; a null entry removes every record with that INDEX.
void ParseToStoryData(const engine::Json& node, std::vector<IndexData>& list);
// Identity: MAIL_ID as decimal text = key; a null entry removes that mail.
void ParseToMailData(const engine::Json& node, std::vector<Mail>& list, MergeNotices& notices);
// Identity: the entry's own TYPE; a null entry is skipped.
void ParseToTutorialData(const engine::Json& node, std::vector<Tutorial>& list);
// Overlays the counters and merges the nested lists and the daily record.
void ParseToPerformData(const engine::Json& node, Perform& record, MergeNotices& notices);
void ParseToDailyPerformData(const engine::Json& node, DailyPerform& record, MergeNotices& notices);
// Appends every non-null entry.
void ParseToLogData(const engine::Json& node, std::vector<Log>& list);

// Takes the list sections out of a document root, leaving its scalar members and records.
engine::Json TakeUserSections(engine::Json& root);
// Merges sections taken by TakeUserSections into the document, in the fixed section order.
void MergeUserSections(const engine::Json& sections, UserData& user, MergeNotices& notices);
