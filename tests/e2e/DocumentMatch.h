#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace test {

// The stored document's plain members (numbers, texts, flags) that the live record maps
// hold the same values there.
inline void ExpectPlainMembersMatch(const engine::Json& stored, const engine::Json& live) {
  for (const auto& [member, value] : stored.items()) {
    if (value.is_structured() || !live.contains(member)) continue;
    EXPECT_EQ(live.at(member), value) << member;
  }
}

// Each entry of a keyed list section of the stored document against the live record of the
// same identity, member by member; the live list holds nothing more.
template <typename Record>
void ExpectSectionMatches(const engine::Json& stored, const std::vector<Record>& live,
                          const std::string& identity, const std::string& section) {
  ASSERT_TRUE(stored.is_object()) << section << " is not stored as a keyed section";
  EXPECT_EQ(stored.size(), live.size()) << section;
  for (const auto& [key, entry] : stored.items()) {
    const engine::Json id = entry.value(identity, engine::Json());
    const auto found = std::find_if(live.begin(), live.end(), [&](const Record& record) {
      return record.ToJson().value(identity, engine::Json()) == id;
    });
    ASSERT_NE(found, live.end()) << section << "." << key << " is not in the store";
    const engine::Json liveEntry = found->ToJson();
    for (const auto& [member, value] : entry.items()) {
      EXPECT_EQ(liveEntry.value(member, engine::Json()), value)
          << section << "." << key << "." << member;
    }
  }
}

}  // namespace test
