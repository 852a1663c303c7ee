/*
 * Pins down how change log entries are written into a packet's LOG object. Keys count up from "0"
 * within one packet, keys still held by the signed-in document are sent as null, and the kind
 * travels as text. The packet is carried from call to call, so each call builds on the entries
 * before it.
 */
#include <gtest/gtest.h>

#include "net/log/UserLogManager.h"
#include "tests/data/PlayerFixture.h"
#include "tests/net/packets/PacketFixture.h"

namespace {

class UserLogManagerTest : public test::PlayerFixture {
 protected:
  UserLogManager& log = *UserLogManager::Instance();
};

TEST_F(UserLogManagerTest, FirstEntryOfAPacketNullsTheLastPacketsEntriesAndEmptiesTheLiveLog) {
  SignIn(R"({"LOG": {"0": {"ITEM_CODE": 100}, "1": {"ITEM_CODE": 101}, "2": {"ITEM_CODE": 401}}})");
  ASSERT_EQ(data.UserData().LOG.size(), 3u);
  engine::Json packet = engine::Json::object();
  // The live log holds keys 0 to 2. The new entry takes 0, so 1 and 2 go out as null; AFTER_QTY is
  // 100 - 30 = 70.
  log.AddUserLog(packet, Log::kTYPE::PurchaseCoin, 101, -30, 100);
  test::ExpectPacket(
      packet, R"({"LOG": {"0": {"ITEM_CODE": 101, "BEFORE_QTY": 100, "AFTER_QTY": 70, "QTY": -30,
                                               "TYPE": "PurchaseCoin"}, "1": null, "2": null}})",
      "first entry");
  EXPECT_TRUE(data.UserData().LOG.empty());

  // The entry replaces the null at key 1, and key 2 stays null.
  log.AddUserLog(packet, "Offerwall_CARROT", 100, 7, 3);
  test::ExpectPacket(
      packet, R"({"LOG": {"0": {"ITEM_CODE": 101, "BEFORE_QTY": 100, "AFTER_QTY": 70, "QTY": -30,
                                               "TYPE": "PurchaseCoin"},
                                         "1": {"ITEM_CODE": 100, "BEFORE_QTY": 3, "AFTER_QTY": 10, "QTY": 7,
                                               "TYPE": "Offerwall_CARROT"},
                                         "2": null}})",
      "second entry");
}

TEST_F(UserLogManagerTest, EveryKindTravelsAsItsMemberName) {
  SignIn("{}");
  // A null LOG must count as having no entries yet.
  engine::Json packet = {{"LOG", nullptr}};
  for (Log::kTYPE kind : engine::EnumValues<Log::kTYPE>()) log.AddUserLog(packet, kind, 100, 1, 0);
  std::vector<std::string> kinds;
  for (const auto& entry : packet["LOG"]) kinds.push_back(entry["TYPE"]);
  EXPECT_EQ(kinds, (std::vector<std::string>{"PurchaseCoin", "RetryAd", "LobbyAd", "ScheduleAd",
                                             "ShopAd", "Offerwall"}));
}

}  // namespace
