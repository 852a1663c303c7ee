#pragma once

#include <string>
#include <string_view>

#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/store/KeyValueStore.h"
#include "tests/data/BundleFixture.h"
#include "tests/support/Harness.h"

namespace test {

// Design tables written by the test and a signed-in player: the shared TableManager and
// the scene's DataManager, as the queries and rules reach them.
class PlayerFixture : public BundleFixture {
 protected:
  PlayerFixture() { engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory()); }
  ~PlayerFixture() override { data.SetScheduleLedger(nullptr); }

  // Sets one table file ("SCHEDULE", JSON array text) and reloads every table.
  void Table(const std::string& name, std::string_view rows) {
    files["Scripts/" + name + ".json"] = std::string(rows);
    tables.Initialization();
  }
  // Replaces the user document as a sign-in does.
  void SignIn(std::string_view document) { data.SetUserData(document, kLOGIN_TYPE::Guest); }

  Harness harness;
  TableManager& tables = *TableManager::Instance();
  DataManager& data = *DataManager::Instance();
};

// A ledger of the running schedule set by the test.
class FixedLedger final : public ScheduleLedger {
 public:
  int32_t GetStatQty(int32_t statIndex) const override {
    for (const ScheduleStatData& stat : stats) {
      if (stat.INDEX == statIndex) return stat.QTY;
    }
    return 0;
  }
  std::vector<Item> ItemDataList() const override { return items; }
  std::vector<ScheduleStatData> StateDataList() const override { return stats; }
  int32_t FinishCount() const override { return finishCount; }
  int32_t SuccessCount() const override { return successCount; }
  int32_t EndStoryIndex() const override { return endStoryIndex; }

  std::vector<ScheduleStatData> stats;
  std::vector<Item> items;
  int32_t finishCount = 0;
  int32_t successCount = 0;
  int32_t endStoryIndex = 0;
};

}  // namespace test
