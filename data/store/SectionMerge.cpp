#include "data/store/SectionMerge.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/GameCodes.h"
#include "engine/core/Log.h"

namespace {

using engine::Json;

template <typename R>
using Match = std::function<bool(const R&)>;

// How a section finds the records an entry applies to. An empty nullMatch skips null
// entries; a matcher answering none skips the entry (a key that is not a number).
template <typename R>
struct SectionRule {
  std::function<std::optional<Match<R>>(const std::string& key, const Json& entry)> entryMatch;
  std::function<std::optional<Match<R>>(const std::string& key)> nullMatch;
};

const Json& NullJson() {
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
  if (key.empty() || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return value;
}

void LogSkipped(std::string_view section, std::string_view key, const Json& entry) {
  engine::Log::Warning("user data " + std::string(section) + "[" + std::string(key) +
                       "]: " + entry.type_name() + " entry skipped");
}

template <typename R, typename Field>
std::optional<Match<R>> FieldEquals(std::optional<int64_t> id, Field field) {
  if (!id) return std::nullopt;
  return Match<R>([value = *id, field](const R& record) { return record.*field == value; });
}

// Identity: the key as a number equals the field.
template <typename R, typename Field>
SectionRule<R> KeyedBy(Field field, bool nullRemoves) {
  SectionRule<R> rule;
  rule.entryMatch = [field](const std::string& key, const Json&) {
    return FieldEquals<R>(KeyAsInteger(key), field);
  };
  if (nullRemoves) {
    rule.nullMatch = [field](const std::string& key) {
      return FieldEquals<R>(KeyAsInteger(key), field);
    };
  }
  return rule;
}

// Identity: the entry's own member (read leniently, as the record reads it) equals the field.
template <typename R, typename Field>
SectionRule<R> EntryMemberEquals(Field field) {
  SectionRule<R> rule;
  rule.entryMatch = [field](const std::string&, const Json& entry) {
    return FieldEquals<R>(static_cast<int64_t>(R::FromJson(entry).*field), field);
  };
  return rule;
}

template <typename R>
void MergeSection(const Json& node, std::vector<R>& list, const SectionRule<R>& rule,
                  std::string_view section) {
  if (!node.is_object()) {
    if (!node.is_null()) LogSkipped(section, "", node);
    return;
  }
  for (const auto& [key, entry] : node.items()) {
    if (entry.is_null()) {
      if (!rule.nullMatch) continue;
      if (std::optional<Match<R>> match = rule.nullMatch(key)) {
        std::erase_if(list, *match);
      } else {
        LogSkipped(section, key, entry);
      }
      continue;
    }
    std::optional<Match<R>> match;
    if (entry.is_object()) match = rule.entryMatch(key, entry);
    if (!match) {
      LogSkipped(section, key, entry);
      continue;
    }
    auto found = std::find_if(list.begin(), list.end(), *match);
    if (found != list.end()) {
      found->Overlay(entry);
    } else {
      list.push_back(R::FromJson(entry));
    }
  }
}

// Section members merged by the store's own rules, in the order they are merged.
constexpr std::string_view kUserSections[] = {
    "ITEM",  "SCHEDULE", "SCHEDULE_LIST", "SCHEDULE_ACTIVE", "SELECT", "STATE",
    "STORY", "MAIL",     "TUTORIAL",      "PERFORM",         "LOG"};

}  // namespace

void ParseToItemData(const Json& node, std::vector<Item>& list, MergeNotices& notices) {
  if (node.is_object()) {
    for (const auto& [key, entry] : node.items()) {
      if (KeyAsInteger(key) == static_cast<int64_t>(kITEM::AdRemove)) {
        notices.push_back(kMERGE_NOTICE::AdsIgnore);
      }
    }
  }
  MergeSection(node, list, KeyedBy<Item>(&Item::ITEM_CODE, false), "ITEM");
  if (node.is_object()) notices.push_back(kMERGE_NOTICE::TopBarUpdateUI);
}

void ParseToScheduleData(const Json& node, std::vector<Schedule>& list) {
  MergeSection(node, list, KeyedBy<Schedule>(&Schedule::INDEX, true), "SCHEDULE");
}

void ParseToScheduleListData(const Json& node, std::vector<ScheduleList>& list) {
  MergeSection(node, list, EntryMemberEquals<ScheduleList>(&ScheduleList::ORDER), "SCHEDULE_LIST");
}

void ParseToScheduleActiveData(const Json& node, ScheduleActive& record, MergeNotices& notices) {
  if (!node.is_object()) return;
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
  SectionRule<Mail> rule;
  rule.entryMatch = [](const std::string& key, const Json&) {
    return std::optional<Match<Mail>>(
        [key](const Mail& mail) { return std::to_string(mail.MAIL_ID) == key; });
  };
  rule.nullMatch = [](const std::string& key) {
    return FieldEquals<Mail>(KeyAsInteger(key), &Mail::MAIL_ID);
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
  Json stories = Take(rest, "STORY");
  Json used = Take(rest, "USE_ITEM");
  Json obtained = Take(rest, "OBTAIN_ITEM");
  Json finished = Take(rest, "FINISH_PERFORM");
  Json daily = Take(rest, "DAILY_PERFORM");
  record.Overlay(rest);
  ParseToStoryData(stories, record.STORY);
  ParseToItemData(used, record.USE_ITEM, notices);
  ParseToItemData(obtained, record.OBTAIN_ITEM, notices);
  ParseToStoryData(finished, record.FINISH_PERFORM);
  ParseToDailyPerformData(daily, record.DAILY_PERFORM, notices);
  notices.push_back(kMERGE_NOTICE::LobbyUpdatePerform);
}

void ParseToDailyPerformData(const Json& node, DailyPerform& record, MergeNotices& notices) {
  if (!node.is_object()) return;
  Json rest = node;
  Json used = Take(rest, "USE_ITEM");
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
    if (root.contains(name)) sections[std::string(name)] = Take(root, name);
  }
  return sections;
}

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
