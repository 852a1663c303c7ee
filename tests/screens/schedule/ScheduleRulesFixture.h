#pragma once

#include <string>

#include "engine/util/Random.h"
#include "screens/schedule/ScheduleDayRules.h"
#include "screens/schedule/ScheduleManager.h"
#include "tests/data/PlayerFixture.h"

namespace test {

// Tables of life stats, items, boxes and values for the schedule rules, and the scene's
// schedule manager registered as the store's ledger.
class ScheduleRulesFixture : public PlayerFixture {
 protected:
  ScheduleRulesFixture() {
    Table("STATE", R"([
      {"INDEX": 200, "TYPE": 1, "STATE": {"DEFAULT": 0, "MAX": 100}},
      {"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 100}},
      {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 100}},
      {"INDEX": 211, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 100}},
      {"INDEX": 212, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 100}}])");
    Table("ITEM", R"([
      {"INDEX": 101, "TYPE": 1}, {"INDEX": 100, "TYPE": 1},
      {"INDEX": 401, "TYPE": 3, "LIFE_STAT": [{"INDEX": 210, "QTY": 20}]},
      {"INDEX": 501, "TYPE": 2, "LIFE_STAT": [{"INDEX": 210, "QTY": 5}]},
      {"INDEX": 701, "TYPE": 4}])");
    Table("VALUE", R"([{"INDEX": 10006, "VALUE": 300}])");
    manager.Clear();
  }

  // A signed-in survivor with every life stat at `lifeStat`, `coins` coins and the extra
  // members given (a JSON object body without braces, may be empty).
  void Survivor(int lifeStat, int coins, const std::string& extra = "") {
    const std::string life = std::to_string(lifeStat);
    std::string document = R"({"STATE": {)";
    for (const char* index : {"209", "210", "211", "212"}) {
      document += std::string(index == std::string("209") ? "" : ",") + "\"" + index +
                  R"(": {"INDEX": )" + index + R"(, "QTY": )" + life + R"(, "TYPE": 2})";
    }
    document += R"(}, "ITEM": {"101": {"ITEM_CODE": 101, "QTY": )" + std::to_string(coins) + "}}";
    if (!extra.empty()) document += ", " + extra;
    SignIn(document + "}");
  }

  // A schedule row from JSON members (without braces) over a plain default.
  static ScheduleData Row(const std::string& members) {
    return ScheduleData::FromJson(engine::Json::parse("{" + members + "}"));
  }

  ScheduleManager& manager = *ScheduleManager::Instance();
};

}  // namespace test
