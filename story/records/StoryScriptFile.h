#pragma once

#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "story/records/VNSelectData.h"
#include "story/records/VNStoryData.h"

// Readers of the two story files: the rows of one episode and the select list. Text that is
// absent, empty or not a JSON array gives no rows or options.

// The member "ILLUST" of a row is one illustration object, not an array.
inline std::vector<VNStoryData> ParseStoryScript(std::string_view text) {
  std::vector<VNStoryData> rows;
  if (text.empty()) return rows;
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_array()) return rows;
  rows.reserve(json->size());
  for (engine::Json& element : *json) {
    if (!element.is_object()) continue;
    engine::Json illust;
    if (auto it = element.find("ILLUST"); it != element.end()) {
      illust = std::move(*it);
      element.erase(it);
    }
    VNStoryData row = VNStoryData::FromJson(element);
    if (illust.is_object()) row.ILLUST.push_back(VNIllustData::FromJson(illust));
    rows.push_back(std::move(row));
  }
  return rows;
}

inline std::vector<VNSelectData> ParseSelectList(std::string_view text) {
  if (text.empty()) return {};
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_array()) return {};
  return engine::RecordArray<VNSelectData>(*json);
}
