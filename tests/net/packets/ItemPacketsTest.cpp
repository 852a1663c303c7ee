/*
 * Compares the packets for using, buying and equipping items, and for collecting a gallery reward,
 * with JSON worked out from a small signed-in document. Most tests feed a table of cases to one
 * runner that matches the whole packet; two check a single count or a refusal instead. The same
 * action often touches several parts at once, such as the bag, a life stat, the log and the use
 * counts, so an expected text shows which of them must change together and which must stay out.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/Random.h"
#include "tests/net/packets/PacketFixture.h"

namespace {

using engine::Json;

// Takes the row as JSON text so that each case shows its price and rewards right beside the packet
// they lead to.
ShopData Goods(std::string_view json) {
  return ShopData::FromJson(test::JsonOf(json));
}

class ItemPacketsTest : public test::PacketFixture {
 protected:
  // Signing in replaces the user data, so it has to come before the builder is made and before the
  // case's function runs. Cases can then stand in any order.
  void RunCases(const std::vector<test::PacketCase>& cases) {
    for (const test::PacketCase& c : cases) {
      SignIn(c.document);
      PacketBuilder builder = Builder();
      test::ExpectPacket(c.build(builder), c.expected, c.action);
    }
  }
};

// Using item 401 lifts stat 210 from 5 to 8, takes the bag from 2 to 1 and NECESSITY_COUNT from 1
// to 2. The overall use count goes on from 4 to 5, while the daily one has no earlier entry and
// starts at 1. The builder's answer is optional; value() throws on a refusal, so a refused use
// fails the test.
TEST_F(ItemPacketsTest, BagUseAndShopPurchase) {
  RunCases({
      {"use a necessity that feeds Food",
       R"({"STATE": {"210": {"INDEX": 210, "QTY": 5, "TYPE": 2}}, "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2}},
           "PERFORM": {"NECESSITY_COUNT": 1, "USE_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 4}}}})",
       [](PacketBuilder& b) { return b.BagUseItemPacket(401).value(); },
       R"({"STATE": {"210": {"INDEX": 210, "QTY": 8, "TYPE": 2}},
           "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 1, "DT": 1000000, "TYPE": 3}},
           "PERFORM": {"NECESSITY_COUNT": 2,
                       "DAILY_PERFORM": {"USE_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 1, "DT": 1000000, "TYPE": 3}}},
                       "USE_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 5, "DT": 1000000, "TYPE": 3}}}})"},
      {"equip a tool", "{}", [](PacketBuilder& b) { return b.BagUseItemPacket(601).value(); },
       R"({"TOOL": {"ITEM_CODE": 601, "QTY": 1, "DT": 1000000, "TYPE": 2}, "PERFORM": {"EQUIP_TOOL_COUNT": 1}})"},
      {"buy goods for 30 coins",
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "401": {"ITEM_CODE": 401, "QTY": 1}}})",
       [](PacketBuilder& b) {
         // Reward and price each get an ITEM total and a log entry, reward first: 1 + 2 = 3 goods
         // and 100 - 30 = 70 coins. The log gives the price as -30, while the use counts record it
         // as a positive 30.
         return b.PurchasePacket(Goods(R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30},
                                           "REWARD": [{"ITEM_CODE": 401, "QTY": 2}]})"));
       },
       R"({"ITEM": {"401": {"ITEM_CODE": 401, "QTY": 3, "DT": 1000000, "TYPE": 3},
                    "101": {"ITEM_CODE": 101, "QTY": 70, "DT": 1000000, "TYPE": 1}},
           "LOG": {"0": {"ITEM_CODE": 401, "BEFORE_QTY": 1, "AFTER_QTY": 3, "QTY": 2, "TYPE": "PurchaseCoin"},
                   "1": {"ITEM_CODE": 101, "BEFORE_QTY": 100, "AFTER_QTY": 70, "QTY": -30, "TYPE": "PurchaseCoin"}},
           "PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2, "DT": 1000000, "TYPE": 3}},
                       "DAILY_PERFORM": {"USE_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": 1000000, "TYPE": 1}}},
                       "USE_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": 1000000, "TYPE": 1}}}})"},
  });
}

// Guards against reading the starting count afresh for each reward: 10 + 2 + 3 must give 15. If
// both entries counted from the document's 10, the second would overwrite the first and leave 13.
TEST_F(ItemPacketsTest, ACodeRepeatedInOneRewardListCountsOnFromItsEarlierEntry) {
  const ShopData twice = Goods(R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30},
                                   "REWARD": [{"ITEM_CODE": 401, "QTY": 2}, {"ITEM_CODE": 401, "QTY": 3}]})");
  // No expected text here, since only the obtained total is compared, and both ways of buying must
  // agree on it.
  struct Case {
    const char* action;
    std::function<Json(PacketBuilder&)> build;
  };
  const std::vector<Case> cases = {
      {"buy", [&](PacketBuilder& b) { return b.PurchasePacket(twice); }},
      {"buy and use", [&](PacketBuilder& b) { return b.PurchaseAndUsePacket(twice).packet; }},
  };
  for (const Case& c : cases) {
    // Food starts at 1 so that the case which also uses the goods has room to raise it.
    SignIn(R"({"STATE": {"210": {"INDEX": 210, "QTY": 1, "TYPE": 2}},
               "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "401": {"ITEM_CODE": 401, "QTY": 1}},
               "PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 10}}}})");
    PacketBuilder builder = Builder();
    const Json packet = c.build(builder);
    EXPECT_EQ(packet["PERFORM"]["OBTAIN_ITEM"]["401"]["QTY"], 15) << c.action << packet.dump();
  }
}

// Stat 210 is already at its maximum of 10 and is the only one item 401 raises. The builder gives
// no packet, and the live count must stay at 1, as a refused use is not a use.
TEST_F(ItemPacketsTest, NecessityThatCannotRaiseAnyLifeStatIsRefusedWithoutCounting) {
  SignIn(
      R"({"STATE": {"210": {"INDEX": 210, "QTY": 10, "TYPE": 2}}, "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2}},
             "PERFORM": {"NECESSITY_COUNT": 1}})");
  EXPECT_FALSE(Builder().BagUseItemPacket(401).has_value());
  EXPECT_EQ(data.UserData().PERFORM.NECESSITY_COUNT, 1);
}

TEST_F(ItemPacketsTest, BuyAndUse) {
  // Makes a case function for one row of goods. The isUsedAtOnce flag is checked inside it because
  // the runner sees nothing but the packet. The view is captured without copying the text, so the
  // goods must outlive the case; the string literals below do.
  auto buyAndUse = [](std::string_view goods, bool usedAtOnce) {
    return [goods, usedAtOnce](PacketBuilder& b) {
      PacketBuilder::PurchaseAndUse result = b.PurchaseAndUsePacket(Goods(goods));
      EXPECT_EQ(result.isUsedAtOnce, usedAtOnce) << goods;
      return result.packet;
    };
  };
  const char* necessity =
      R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30}, "REWARD": [{"ITEM_CODE": 401, "QTY": 1}]})";
  const char* threeNecessities =
      R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30}, "REWARD": [{"ITEM_CODE": 401, "QTY": 3}]})";
  const char* box =
      R"({"INDEX": 800, "PAY": {"ITEM_CODE": 101, "QTY": 30}, "REWARD": [{"ITEM_CODE": 800, "QTY": 1}]})";
  // A piece of JSON without outer braces, to be joined to the STATE and ITEM parts. Its three
  // places for a number take the obtained, daily and overall counts of item 401.
  const char* perform =
      R"("PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": %d, "DT": 1000000, "TYPE": 3}},
      "NECESSITY_COUNT": 1,
      "DAILY_PERFORM": {"USE_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": 1000000, "TYPE": 1},
                                     "401": {"ITEM_CODE": 401, "QTY": %d, "DT": 1000000, "TYPE": 3}}},
      "USE_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": 1000000, "TYPE": 1},
                   "401": {"ITEM_CODE": 401, "QTY": %d, "DT": 1000000, "TYPE": 3}}})";
  // One bought quantity fills all three counts. The finished text must fit the buffer, because
  // snprintf cuts off what does not and the joined JSON would no longer parse.
  auto performOf = [perform](int qty) {
    char text[1024];
    std::snprintf(text, sizeof text, perform, qty, qty, qty);
    return std::string(text);
  };
  // Food rises from 5 to 8 and the coins drop from 100 to 70. The single item never reaches the
  // bag, so ITEM has no entry for 401.
  const std::string oneUsed = R"({"STATE": {"210": {"INDEX": 210, "QTY": 8, "TYPE": 2}},
      "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 70, "DT": 1000000, "TYPE": 1}}, )" +
                              performOf(1) + "}";
  // One of the three is used and two are kept. Food is raised once, to 8; using all three would
  // have filled it to 10.
  const std::string threeBought = R"({"STATE": {"210": {"INDEX": 210, "QTY": 8, "TYPE": 2}},
      "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2, "DT": 1000000, "TYPE": 3},
               "101": {"ITEM_CODE": 101, "QTY": 70, "DT": 1000000, "TYPE": 1}}, )" +
                                  performOf(3) + "}";
  // Food at 5 leaves room for the full 3 points, so the maximum plays no part in these sums.
  const char* hungry =
      R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}}, "STATE": {"210": {"INDEX": 210, "QTY": 5, "TYPE": 2}}})";
  // A box is opened at once: its own code 800 never shows up in ITEM, only what came out of it.
  // With costume 701 already owned, the coins work out as 100 - 30 + 30 = 100.
  RunCases({
      {"a necessity used at once: none kept", hungry, buyAndUse(necessity, true), oneUsed.c_str()},
      {"three necessities: one used, two kept", hungry, buyAndUse(threeNecessities, true),
       threeBought.c_str()},
      {"a box whose costume is new", R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}}})",
       buyAndUse(box, true),
       R"({"ITEM": {"701": {"ITEM_CODE": 701, "QTY": 1, "DT": 1000000, "TYPE": 4},
                    "101": {"ITEM_CODE": 101, "QTY": 70, "DT": 1000000, "TYPE": 1}}})"},
      // The 30 coins paid instead of the owned costume and the 30 coins of the price meet in
      // one entry: neither is lost.
      {"a box whose costume is owned pays coins",
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "701": {"ITEM_CODE": 701, "QTY": 1}}})",
       buyAndUse(box, true),
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100, "DT": 1000000, "TYPE": 1}}})"},
  });
}

// Buying a costume also puts it on, so it raises the equip count just as equipping does. Taking
// one off sets costume 700 instead of clearing the entry, and leaves the equip count out of the
// packet.
TEST_F(ItemPacketsTest, WardrobeAndGallery) {
  RunCases({
      {"buy a costume for 50 dia",
       R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 80}}, "PERFORM": {"EQUIP_COSTUME_COUNT": 2}})",
       [](PacketBuilder& b) {
         // The price leaves 80 - 50 = 30 of item 100. The equip count goes on from 2 to 3, and the
         // purchase count, missing from the document, starts at 1.
         return b.PurchaseCostumePacket(
             Goods(R"({"INDEX": 701, "PAY": {"ITEM_CODE": 100, "QTY": 50},
                                                  "REWARD": [{"ITEM_CODE": 701, "QTY": 1}]})"));
       },
       R"({"ITEM": {"701": {"ITEM_CODE": 701, "QTY": 1, "DT": 1000000, "TYPE": 4},
                    "100": {"ITEM_CODE": 100, "QTY": 30, "DT": 1000000, "TYPE": 1}},
           "COSTUME": {"ITEM_CODE": 701, "DT": 1000000},
           "PERFORM": {"EQUIP_COSTUME_COUNT": 3, "PURCHASE_COSTUME_COUNT": 1,
                       "DAILY_PERFORM": {"USE_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 50, "DT": 1000000, "TYPE": 1}}},
                       "USE_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 50, "DT": 1000000, "TYPE": 1}}}})"},
      {"equip a costume", "{}", [](PacketBuilder& b) { return b.CostumeEquipPacket(701); },
       R"({"COSTUME": {"ITEM_CODE": 701, "DT": 1000000}, "PERFORM": {"EQUIP_COSTUME_COUNT": 1}})"},
      {"take a costume off", "{}", [](PacketBuilder& b) { return b.CostumeReleasePacket(); },
       R"({"COSTUME": {"ITEM_CODE": 700, "DT": 1000000}})"},
      {"collect a gallery reward",
       R"({"ITEM": {"900": {"ITEM_CODE": 900, "QTY": 1}, "100": {"ITEM_CODE": 100, "QTY": 10}}})",
       [](PacketBuilder& b) {
         // Item 900 keeps its quantity of 1 and gains REWARD_DT, the mark that its reward was
         // collected. The reward itself brings item 100 from 10 to 15, and it alone is counted as
         // obtained.
         return b.GalleryRewardPacket(900, Item{0, 100, 5});
       },
       R"({"ITEM": {"900": {"ITEM_CODE": 900, "QTY": 1, "DT": 1000000, "TYPE": 6, "REWARD_DT": 1000000},
                    "100": {"ITEM_CODE": 100, "QTY": 15, "DT": 1000000, "TYPE": 1}},
           "PERFORM": {"OBTAIN_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 5, "DT": 1000000, "TYPE": 1}}}})"},
  });
}

}  // namespace
