/*
 * Merges the sections of a JSON reply into the user document in place. TakeUserSections splits the
 * sections off the reply, and MergeUserSections hands them to their ParseTo functions. List
 * sections other than LOG go through MergeSection, which indexes the list with a RecordIndex, lets
 * a SectionRule decide what an entry applies to, then overlays, adds or marks records, and erases
 * the marked ones in Finish. SCHEDULE_ACTIVE and PERFORM take their nested lists out first and
 * merge those by id too. Notices are appended to the caller's list as the merge proceeds.
 */
#include "data/store/SectionMerge.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/GameCodes.h"
#include "engine/core/Log.h"

namespace {

using engine::Json;

// What an entry applies to: the first record of an id, or none (a new record is added).
using EntryId = std::optional<int64_t>;

// How a section finds the records an entry applies to. An entry answering none is skipped
// (a key that is not a number); an empty nullId skips null entries, else a null entry
// removes every record of its id.
template <typename R>
struct SectionRule {
  std::function<int64_t(const R&)> recordId;
  // Two levels of optional: an empty outer value means skip the entry, an empty inner one means
  // add a new record.
  std::function<std::optional<EntryId>(const std::string& key, const Json& entry)> entryId;
  std::function<std::optional<int64_t>(const std::string& key)> nullId;
};

const Json& NullJson() {
  // Static because callers receive a reference that must outlive the call.
  static const Json null;
  return null;
}

const Json& Member(const Json& object, std::string_view name) {
  if (!object.is_object()) return NullJson();
  auto it = object.find(name);
  return it == object.end() ? NullJson() : *it;
}

// Takes a member out of an object; JSON null when it has none.
Json Take(Json& object, std::string_view name) {
  auto it = object.find(name);
  if (it == object.end()) return Json();
  Json taken = std::move(*it);
  object.erase(it);
  return taken;
}

std::optional<int64_t> KeyAsInteger(std::string_view key) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  // The whole key has to be a number that fits: "12" gives 12, while "12a", an empty key and an
  // overflowing number give none.
  if (key.empty() || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return value;
}

void LogSkipped(std::string_view section, std::string_view key, const Json& entry) {
  engine::Log::Warning("user data " + std::string(section) + "[" + std::string(key) +
                       "]: " + entry.type_name() + " entry skipped");
}

// Identity: the key as a number equals the field.
template <typename R, typename Field>
SectionRule<R> KeyedBy(Field field, bool nullRemoves) {
  SectionRule<R> rule;
  rule.recordId = [field](const R& record) { return static_cast<int64_t>(record.*field); };
  rule.entryId = [](const std::string& key, const Json&) -> std::optional<EntryId> {
    if (std::optional<int64_t> id = KeyAsInteger(key)) return EntryId(*id);
    return std::nullopt;
  };
  // Left empty otherwise, which makes MergeEntry pass over null entries.
  if (nullRemoves) rule.nullId = [](const std::string& key) { return KeyAsInteger(key); };
  return rule;
}

// Identity: the entry's own member (read leniently, as the record reads it) equals the field.
template <typename R, typename Field>
SectionRule<R> EntryMemberEquals(Field field) {
  SectionRule<R> rule;
  rule.recordId = [field](const R& record) { return static_cast<int64_t>(record.*field); };
  rule.entryId = [field](const std::string&, const Json& entry) -> std::optional<EntryId> {
    // The key plays no part. Reading the entry through FromJson gives it the same id that the
    // record would have after being added, even when the member is missing.
    return EntryId(static_cast<int64_t>(R::FromJson(entry).*field));
  };
  return rule;
}

// The positions of a list's records by id, built once per merged section, so a section of
// n entries merges into m records in O(n + m) rather than O(n * m). Removals are marked and
// erased at the end, keeping the positions valid meanwhile.
template <typename R>
class RecordIndex {
 public:
  // Holds a reference to the list, so the list must outlive the index and be changed only through
  // it until Finish has run.
  RecordIndex(std::vector<R>& list, std::function<int64_t(const R&)> recordId)
      : m_List(list), m_RecordId(std::move(recordId)), m_Removed(list.size(), false) {
    // Walking from the front leaves each id's positions in ascending order, which First relies on.
    for (size_t at = 0; at < list.size(); ++at) m_Positions[m_RecordId(list[at])].push_back(at);
  }

  // The first record of the id, as a search from the front would find it.
  std::optional<size_t> First(int64_t id) const {
    auto found = m_Positions.find(id);
    if (found == m_Positions.end() || found->second.empty()) return std::nullopt;
    return found->second.front();
  }

  void Overlay(size_t at, const Json& entry) {
    // An overlay can change the very field that identifies the record, so the id is read before
    // and after, and the position moves to the new id. Later entries of the section then find the
    // record under its new id.
    const int64_t before = m_RecordId(m_List[at]);
    m_List[at].Overlay(entry);
    const int64_t after = m_RecordId(m_List[at]);
    if (after == before) return;
    std::erase(m_Positions[before], at);
    Insert(after, at);
  }

  void Add(R record) {
    m_List.push_back(std::move(record));
    m_Removed.push_back(false);
    // Registered at once, so a later entry with the same id overlays this record instead of adding
    // a second one.
    Insert(m_RecordId(m_List.back()), m_List.size() - 1);
  }

  void Remove(int64_t id) {
    auto found = m_Positions.find(id);
    if (found == m_Positions.end()) return;
    // Marks every record of the id, not just the first. Dropping the id from the map as well lets
    // a later entry with that id add a fresh record.
    for (size_t at : found->second) m_Removed[at] = true;
    m_Positions.erase(found);
  }

  // Erases the removed records, keeping the order of the rest.
  void Finish() {
    size_t kept = 0;
    for (size_t at = 0; at < m_List.size(); ++at) {
      if (m_Removed[at]) continue;
      // Survivors move down over the gaps: with position 1 of 0 to 3 removed, 2 goes to 1 and 3 to
      // 2, and the list shrinks to three. The check avoids moving a record onto itself.
      if (kept != at) m_List[kept] = std::move(m_List[at]);
      ++kept;
    }
    m_List.resize(kept);
  }

 private:
  void Insert(int64_t id, size_t at) {
    std::vector<size_t>& positions = m_Positions[id];
    // Keeps the positions sorted when a record changes its id: 2 put into 0 and 4 gives 0, 2, 4.
    // Appending it would make First return a record that is not the earliest.
    positions.insert(std::upper_bound(positions.begin(), positions.end(), at), at);
  }

  std::vector<R>& m_List;
  std::function<int64_t(const R&)> m_RecordId;
  std::vector<bool> m_Removed;
  std::unordered_map<int64_t, std::vector<size_t>> m_Positions;
};

template <typename R>
void MergeEntry(const std::string& key, const Json& entry, RecordIndex<R>& index,
                const SectionRule<R>& rule, std::string_view section) {
  if (entry.is_null()) {
    // Without a nullId rule a null entry is ignored without a warning.
    if (!rule.nullId) return;
    if (std::optional<int64_t> id = rule.nullId(key)) {
      index.Remove(*id);
    } else {
      LogSkipped(section, key, entry);
    }
    return;
  }
  std::optional<EntryId> target;
  // The rule is asked only about objects; other values leave target empty and are logged as
  // skipped.
  if (entry.is_object()) target = rule.entryId(key, entry);
  if (!target) {
    LogSkipped(section, key, entry);
    return;
  }
  // An id that no record has also ends in an added record, just like an entry without an id.
  std::optional<size_t> found = *target ? index.First(**target) : std::nullopt;
  if (found) {
    index.Overlay(*found, entry);
  } else {
    index.Add(R::FromJson(entry));
  }
}

template <typename R>
void MergeSection(const Json& node, std::vector<R>& list, const SectionRule<R>& rule,
                  std::string_view section) {
  if (!node.is_object()) {
    // An absent section arrives as null and is passed over quietly; only other non-object values
    // are logged. Either way the list stays untouched.
    if (!node.is_null()) LogSkipped(section, "", node);
    return;
  }
  RecordIndex<R> index(list, rule.recordId);
  for (const auto& [key, entry] : node.items()) MergeEntry(key, entry, index, rule, section);
  // Must come after the last entry, because the index's positions stop matching the list once
  // records are erased.
  index.Finish();
}

// Section members merged by the store's own rules, in the order they are merged.
constexpr std::string_view kUserSections[] = {
    "ITEM",  "SCHEDULE", "SCHEDULE_LIST", "SCHEDULE_ACTIVE", "SELECT", "STATE",
    "STORY", "MAIL",     "TUTORIAL",      "PERFORM",         "LOG"};

}  // namespace

void ParseToItemData(const Json& node, std::vector<Item>& list, MergeNotices& notices) {
  if (node.is_object()) {
    for (const auto& [key, entry] : node.items()) {
      // The key alone decides, and it does so for the nested item lists of SCHEDULE_ACTIVE and
      // PERFORM as well. A key that is not a number never matches.
      if (KeyAsInteger(key) == static_cast<int64_t>(kITEM::AdRemove)) {
        notices.push_back(kMERGE_NOTICE::AdsIgnore);
      }
    }
  }
  MergeSection(node, list, KeyedBy<Item>(&Item::ITEM_CODE, false), "ITEM");
  // Given once per item list present in the reply, even an empty one, so a single reply can
  // produce it several times.
  if (node.is_object()) notices.push_back(kMERGE_NOTICE::TopBarUpdateUI);
}

void ParseToScheduleData(const Json& node, std::vector<Schedule>& list) {
  MergeSection(node, list, KeyedBy<Schedule>(&Schedule::INDEX, true), "SCHEDULE");
}

void ParseToScheduleListData(const Json& node, std::vector<ScheduleList>& list) {
  // Entries are matched by the plan position in ORDER, and null entries are ignored, so this merge
  // replaces or adds plan entries but never removes one.
  MergeSection(node, list, EntryMemberEquals<ScheduleList>(&ScheduleList::ORDER), "SCHEDULE_LIST");
}

void ParseToScheduleActiveData(const Json& node, ScheduleActive& record, MergeNotices& notices) {
  if (!node.is_object()) return;
  // Works on a copy because node is const. ITEM is taken out so that Overlay gets only the
  // remaining members and the items are merged by code into the existing list.
  Json rest = node;
  Json items = Take(rest, "ITEM");
  record.Overlay(rest);
  ParseToItemData(items, record.ITEM, notices);
}

void ParseToSelectData(const Json& node, std::vector<IndexData>& list) {
  MergeSection(node, list, KeyedBy<IndexData>(&IndexData::INDEX, false), "SELECT");
}

void ParseToStateData(const Json& node, std::vector<Stat>& list) {
  MergeSection(node, list, KeyedBy<Stat>(&Stat::INDEX, false), "STATE");
}

void ParseToStoryData(const Json& node, std::vector<IndexData>& list) {
  MergeSection(node, list, KeyedBy<IndexData>(&IndexData::INDEX, true), "STORY");
}

void ParseToMailData(const Json& node, std::vector<Mail>& list, MergeNotices& notices) {
  // An entry names a mail by its id's decimal text; any other key adds a new mail.
  SectionRule<Mail> rule = KeyedBy<Mail>(&Mail::MAIL_ID, true);
  // Replaces the rule for object entries only; null entries still remove by number.
  rule.entryId = [](const std::string& key, const Json&) -> std::optional<EntryId> {
    std::optional<int64_t> id = KeyAsInteger(key);
    // Key "7" names mail 7, but "007" reads as 7 and prints as "7", so it does not match and adds
    // a new mail. The outer optional is filled in both cases, so no object entry is skipped for
    // its key.
    if (id && std::to_string(*id) != key) id.reset();
    return EntryId(id);
  };
  MergeSection(node, list, rule, "MAIL");
  if (!node.is_object()) return;
  notices.push_back(kMERGE_NOTICE::BagUpdateUI);
  notices.push_back(kMERGE_NOTICE::TopBarUpdateMail);
}

void ParseToTutorialData(const Json& node, std::vector<Tutorial>& list) {
  MergeSection(node, list, EntryMemberEquals<Tutorial>(&Tutorial::TYPE), "TUTORIAL");
}

void ParseToPerformData(const Json& node, Perform& record, MergeNotices& notices) {
  if (!node.is_object()) return;
  Json rest = node;
  // The five nested members leave the copy before Overlay runs, since each is merged by its own
  // rule below.
  Json stories = Take(rest, "STORY");
  Json used = Take(rest, "USE_ITEM");
  Json obtained = Take(rest, "OBTAIN_ITEM");
  Json finished = Take(rest, "FINISH_PERFORM");
  Json daily = Take(rest, "DAILY_PERFORM");
  record.Overlay(rest);
  ParseToStoryData(stories, record.STORY);
  ParseToItemData(used, record.USE_ITEM, notices);
  ParseToItemData(obtained, record.OBTAIN_ITEM, notices);
  // Finished performances are index records like stories, so the same rule serves: the key is the
  // INDEX and a null entry removes it.
  ParseToStoryData(finished, record.FINISH_PERFORM);
  ParseToDailyPerformData(daily, record.DAILY_PERFORM, notices);
  // Comes last, so the notice follows those of the nested item lists.
  notices.push_back(kMERGE_NOTICE::LobbyUpdatePerform);
}

void ParseToDailyPerformData(const Json& node, DailyPerform& record, MergeNotices& notices) {
  if (!node.is_object()) return;
  Json rest = node;
  Json used = Take(rest, "USE_ITEM");
  // The result is dropped on purpose of order here: PERFORM leaves the copy so that Overlay does
  // not receive it, and nothing else reads it.
  Take(rest, "PERFORM");
  Json finished = Take(rest, "FINISH_PERFORM");
  record.Overlay(rest);
  ParseToItemData(used, record.USE_ITEM, notices);
  ParseToStoryData(finished, record.FINISH_PERFORM);
}

void ParseToLogData(const Json& node, std::vector<Log>& list) {
  if (!node.is_object()) {
    if (!node.is_null()) LogSkipped("LOG", "", node);
    return;
  }
  for (const auto& [key, entry] : node.items()) {
    if (entry.is_object()) {
      // Log entries have no identity: each object is appended, and its key is not looked at.
      // Merging the same section twice therefore adds its entries twice.
      list.push_back(Log::FromJson(entry));
    } else if (!entry.is_null()) {
      LogSkipped("LOG", key, entry);
    }
  }
}

Json TakeUserSections(Json& root) {
  Json sections = Json::object();
  if (!root.is_object()) return sections;
  for (std::string_view name : kUserSections) {
    // Sections move out of root, which afterwards holds only the other members. A section present
    // with the value null is carried over as null.
    if (root.contains(name)) sections[std::string(name)] = Take(root, name);
  }
  return sections;
}

// The names must agree with kUserSections: one listed there but not merged here would be taken
// from the reply and lost. The order of the calls also fixes the order of the notices.
void MergeUserSections(const Json& sections, UserData& user, MergeNotices& notices) {
  ParseToItemData(Member(sections, "ITEM"), user.ITEM, notices);
  ParseToScheduleData(Member(sections, "SCHEDULE"), user.SCHEDULE);
  ParseToScheduleListData(Member(sections, "SCHEDULE_LIST"), user.SCHEDULE_LIST);
  ParseToScheduleActiveData(Member(sections, "SCHEDULE_ACTIVE"), user.SCHEDULE_ACTIVE, notices);
  ParseToSelectData(Member(sections, "SELECT"), user.SELECT);
  ParseToStateData(Member(sections, "STATE"), user.STATE);
  ParseToStoryData(Member(sections, "STORY"), user.STORY);
  ParseToMailData(Member(sections, "MAIL"), user.MAIL, notices);
  ParseToTutorialData(Member(sections, "TUTORIAL"), user.TUTORIAL);
  ParseToPerformData(Member(sections, "PERFORM"), user.PERFORM, notices);
  ParseToLogData(Member(sections, "LOG"), user.LOG);
}
