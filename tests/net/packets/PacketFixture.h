#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "net/packets/PacketBuilder.h"
#include "tests/data/JsonText.h"
#include "tests/data/PlayerFixture.h"

namespace test {

// The server time every packet of the tests is built at.
constexpr int64_t kNOW = 1000000;

// Small design tables for the packets: stats 200, 201 (MAX 100) and the life stats 209 to
// 212 (DEFAULT 8, MAX 10); coins, dia, two necessities (402 is reset with a run), a tool,
// a costume, a box that always holds the costume 701 and a gallery item.
class PacketFixture : public PlayerFixture {
 protected:
  PacketFixture() {
    Table("STATE", R"([
      {"INDEX": 200, "TYPE": 1, "STATE": {"MAX": 100}}, {"INDEX": 201, "TYPE": 1, "STATE": {"MAX": 100}},
      {"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}},
      {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}},
      {"INDEX": 211, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}},
      {"INDEX": 212, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}}])");
    Table("ITEM", R"([
      {"INDEX": 100, "TYPE": 1}, {"INDEX": 101, "TYPE": 1},
      {"INDEX": 401, "TYPE": 3, "LIFE_STAT": [{"INDEX": 210, "QTY": 3}]},
      {"INDEX": 402, "TYPE": 3, "IS_INIT": true, "LIFE_STAT": [{"INDEX": 209, "QTY": 2}]},
      {"INDEX": 601, "TYPE": 2}, {"INDEX": 701, "TYPE": 4}, {"INDEX": 800, "TYPE": 7},
      {"INDEX": 900, "TYPE": 6}])");
    Table("VALUE", R"([{"INDEX": 10006, "VALUE": 30}, {"INDEX": 10007, "VALUE": 500},
                       {"INDEX": 10011, "VALUE": 5}])");
    Table("SCHEDULE", R"([{"INDEX": 5, "GROUP_CODE": 300}, {"INDEX": 9, "GROUP_CODE": 301},
                          {"INDEX": 12, "GROUP_CODE": 302}])");
    Table("STORY_SEQ", R"([
      {"INDEX": 20, "TYPE": 3}, {"INDEX": 21, "TYPE": 4},
      {"INDEX": 22, "TYPE": 6, "REWARD": [{"TYPE": 2, "INDEX": 200, "QTY": 10},
                                          {"TYPE": 1, "INDEX": 402, "QTY": 1}]},
      {"INDEX": 23, "TYPE": 5, "REWARD": [{"TYPE": 2, "INDEX": 101, "QTY": 50}]},
      {"INDEX": 24, "TYPE": 1, "REWARD": [{"TYPE": 2, "INDEX": 201, "QTY": 10}]}])");
    Table("RANDOM_BOX",
          R"([{"INDEX": 800, "REWARD": [{"TYPE": 1, "INDEX": 701, "QTY": 1, "PROB": 1}]}])");
    data.SetScheduleLedger(&ledger);
  }

  PacketBuilder Builder() { return PacketBuilder(data, kNOW); }

  FixedLedger ledger;
};

// One game action: the player's document before it, what it does, the packet it sends.
struct PacketCase {
  const char* action;
  const char* document;
  std::function<engine::Json(PacketBuilder&)> build;
  const char* expected;
};

// Member by member, whatever their order.
inline void ExpectPacket(const engine::Json& packet, std::string_view expected,
                         std::string_view action) {
  EXPECT_EQ(nlohmann::json::parse(engine::DumpJson(packet)), nlohmann::json::parse(expected))
      << action;
}

}  // namespace test
