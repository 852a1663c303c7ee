/*
 * Compares whole packets for account, advert and mail actions with the JSON expected for them.
 * Each check signs in with a small document, asks a fresh builder for one action's packet, and
 * matches it against text worked out from that document. Quantities in ITEM are new totals rather
 * than differences, so the starting document decides every sum. The mail tests share one mailbox
 * of three mails, and its live entries stay as they were while packets are built from them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/Enum.h"
#include "tests/net/packets/PacketFixture.h"

namespace {

using engine::Json;

// The member's name, not its number, reaches the packet: TAPJOY becomes the log type
// "Offerwall_TAPJOY". Renaming a member therefore changes what is sent.
QM_ENUM_VALUES(kTEST_OFFERWALL, int32_t, (TAPJOY, 1), (CARROT, 2))

class AccountPacketsTest : public test::PacketFixture {
 protected:
  // Every case signs in again before its builder is made, so no case counts on from the quantities
  // of the one before. The action text labels a mismatch, which tells the cases of one table
  // apart.
  void RunCases(const std::vector<test::PacketCase>& cases) {
    for (const test::PacketCase& c : cases) {
      SignIn(c.document);
      PacketBuilder builder = Builder();
      test::ExpectPacket(c.build(builder), c.expected, c.action);
    }
  }
};

// The starting amounts behind the sums below: 10 of item 100 and 40 of item 101. There is no
// PERFORM part, so every OBTAIN_ITEM count built from this document starts from zero.
constexpr const char* kWallet =
    R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 10}, "101": {"ITEM_CODE": 101, "QTY": 40}}})";

// Rewards that go into the bag appear twice: as a new total under ITEM and as a running count
// under PERFORM.OBTAIN_ITEM. A new account has only the ITEM entries, with no OBTAIN_ITEM count
// for its 500 of item 101 or for item 700.
TEST_F(AccountPacketsTest, NewAccountTutorialsAndPerformanceClaims) {
  RunCases({
      {"new account", "{}", [](PacketBuilder& b) { return b.UserInitPacket(); },
       R"({"STATE": {"200": {"INDEX": 200, "QTY": 0, "TYPE": 1}, "201": {"INDEX": 201, "QTY": 0, "TYPE": 1},
                     "202": {"INDEX": 202, "QTY": 0, "TYPE": 1}, "203": {"INDEX": 203, "QTY": 0, "TYPE": 1},
                     "204": {"INDEX": 204, "QTY": 0, "TYPE": 1}, "205": {"INDEX": 205, "QTY": 0, "TYPE": 1},
                     "206": {"INDEX": 206, "QTY": 0, "TYPE": 1}, "207": {"INDEX": 207, "QTY": 0, "TYPE": 1},
                     "208": {"INDEX": 208, "QTY": 0, "TYPE": 1},
                     "209": {"INDEX": 209, "QTY": 8, "TYPE": 2}, "210": {"INDEX": 210, "QTY": 8, "TYPE": 2},
                     "211": {"INDEX": 211, "QTY": 8, "TYPE": 2}, "212": {"INDEX": 212, "QTY": 8, "TYPE": 2}},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 500, "DT": 1000000, "TYPE": 1},
                    "700": {"ITEM_CODE": 700, "QTY": 1, "DT": 1000000, "TYPE": 0}},
           "COSTUME": {"ITEM_CODE": 700, "DT": 1000000}})"},
      // The mail's key and MAIL_ID are the same server time, the id as text.
      {"tutorial reward by mail", "{}",
       [](PacketBuilder& b) {
         // With true as the last argument the rewards travel inside a MAIL entry. ITEM and
         // OBTAIN_ITEM are then absent, so nothing is counted as obtained yet.
         return b.FinishTutorialPacket(2, {{100, 10}, {401, 1}}, true);
       },
       R"({"MAIL": {"1000000": {"TYPE": 4, "MAIL_ID": "1000000",
                                "REWARD": [{"ITEM_CODE": 100, "QTY": 10}, {"ITEM_CODE": 401, "QTY": 1}]}},
           "TUTORIAL": {"1000000": {"TYPE": 2}}})"},
      {"tutorial reward into the bag", kWallet,
       [](PacketBuilder& b) {
         // With false the reward is added at once: 10 held + 10 = 20 in ITEM, while OBTAIN_ITEM
         // shows just the 10 gained.
         return b.FinishTutorialPacket(1, {{100, 10}}, false);
       },
       R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 20, "DT": 1000000, "TYPE": 1}},
           "PERFORM": {"OBTAIN_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 10, "DT": 1000000, "TYPE": 1}}},
           "TUTORIAL": {"1000000": {"TYPE": 1}}})"},
      {"tutorial without rewards", "{}",
       [](PacketBuilder& b) { return b.FinishTutorialPacket(3, {}, false); },
       R"({"TUTORIAL": {"1000000": {"TYPE": 3}}})"},
      {"claim a daily performance", kWallet,
       [](PacketBuilder& b) {
         // TYPE 1 files the finish mark under DAILY_PERFORM, but the obtained count still goes
         // directly under PERFORM. The bag total is 10 + 5 = 15.
         return b.FinishPerformPacket(PerformData::FromJson(test::JsonOf(
             R"({"INDEX": 7, "TYPE": 1, "REWARD": {"TYPE": 1, "INDEX": 100, "QTY": 5}})")));
       },
       R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 15, "DT": 1000000, "TYPE": 1}},
           "PERFORM": {"DAILY_PERFORM": {"FINISH_PERFORM": {"7": {"INDEX": 7, "DT": 1000000}}},
                       "OBTAIN_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 5, "DT": 1000000, "TYPE": 1}}}})"},
      {"claim a total performance", kWallet,
       [](PacketBuilder& b) {
         // TYPE 2 files the finish mark directly under PERFORM, with no DAILY_PERFORM part. The
         // bag total is 40 + 60 = 100.
         return b.FinishPerformPacket(PerformData::FromJson(test::JsonOf(
             R"({"INDEX": 8, "TYPE": 2, "REWARD": {"TYPE": 1, "INDEX": 101, "QTY": 60}})")));
       },
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100, "DT": 1000000, "TYPE": 1}},
           "PERFORM": {"FINISH_PERFORM": {"8": {"INDEX": 8, "DT": 1000000}},
                       "OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 60, "DT": 1000000, "TYPE": 1}}}})"},
  });
}

// The three paying actions each write a LOG entry whose BEFORE_QTY plus QTY equals AFTER_QTY and
// the new ITEM total. The lobby advert takes no reward argument; its 5 of item 100 is settled
// outside this test. Advert and review times are sent as text, while DT is a number.
TEST_F(AccountPacketsTest, AdvertsOfferWallNameAndReview) {
  RunCases({
      {"lobby advert", kWallet, [](PacketBuilder& b) { return b.LobbyAdPacket(); },
       R"({"AD": {"LOBBY_AD_ST": "1000000"},
           "ITEM": {"100": {"ITEM_CODE": 100, "QTY": 15, "DT": 1000000, "TYPE": 1}},
           "LOG": {"0": {"ITEM_CODE": 100, "BEFORE_QTY": 10, "AFTER_QTY": 15, "QTY": 5, "TYPE": "LobbyAd"}},
           "PERFORM": {"OBTAIN_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 5, "DT": 1000000, "TYPE": 1}}}})"},
      {"shop advert", kWallet,
       [](PacketBuilder& b) {
         // The reward's code is the second field and its amount the third, giving 40 + 20 = 60 of
         // item 101.
         return b.ShopAdPacket(Item{0, 101, 20});
       },
       R"({"AD": {"SHOP_AD_ST": "1000000"},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 60, "DT": 1000000, "TYPE": 1}},
           "LOG": {"0": {"ITEM_CODE": 101, "BEFORE_QTY": 40, "AFTER_QTY": 60, "QTY": 20, "TYPE": "ShopAd"}},
           "PERFORM": {"OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 20, "DT": 1000000, "TYPE": 1}}}})"},
      {"offer-wall currency", kWallet,
       [](PacketBuilder& b) {
         // Code and amount are passed directly: 10 + 7 = 17 of item 100. No AD time is written for
         // this action.
         return b.OfferwallPacket(GetOfferwallLogType(kTEST_OFFERWALL::TAPJOY), 100, 7);
       },
       R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 17, "DT": 1000000, "TYPE": 1}},
           "LOG": {"0": {"ITEM_CODE": 100, "BEFORE_QTY": 10, "AFTER_QTY": 17, "QTY": 7, "TYPE": "Offerwall_TAPJOY"}},
           "PERFORM": {"OBTAIN_ITEM": {"100": {"ITEM_CODE": 100, "QTY": 7, "DT": 1000000, "TYPE": 1}}}})"},
      {"player name", "{}",
       [](PacketBuilder& b) { return b.InputNamePacket("Hana \"the\" brave"); },
       R"({"NAME": "Hana \"the\" brave"})"},
      {"review answered", "{}", [](PacketBuilder& b) { return b.ReviewPacket(); },
       R"({"REVIEW": "1000000"})"},
      {"reset tutorials", "{}", [](PacketBuilder&) { return PacketBuilder::ResetTutorialPacket(); },
       R"({"TUTORIAL": null})"},
      {"reset the plan", "{}",
       [](PacketBuilder&) { return PacketBuilder::ResetUserSchedulePacket(); },
       R"({"SCHEDULE_LIST": null, "SCHEDULE_ACTIVE": null})"},
  });
}

// Building this packet also has a local effect: the prologue flag is cleared. It is set to true
// first so that the later false cannot be a default, and the stored text is searched as well to
// show that the change was saved and not just made in memory.
TEST_F(AccountPacketsTest, AccountDropNullsTheDocumentAndForgetsThePrologue) {
  data.ConfigData().IS_CLEAR_PROLOGUE = true;
  SignIn("{}");
  test::ExpectPacket(
      Builder().ResetUserPacket(),
      R"({"ACTIVE_DT": null, "AD": null, "CONNECT_COUNT": null, "COSTUME": null, "DATE": null,
                         "DT": null, "GMT": null, "ITEM": null, "NAME": null, "PERFORM": null, "SCHEDULE": null,
                         "SCHEDULE_LIST": null, "SCHEDULE_ACTIVE": null, "SELECT": null, "STATE": null,
                         "STORY": null, "TOOL": null, "TUTORIAL": null})",
      "account drop");
  EXPECT_FALSE(data.ConfigData().IS_CLEAR_PROLOGUE);
  EXPECT_NE(
      engine::KeyValueStore::Shared().GetString("ConfigData").find("\"IS_CLEAR_PROLOGUE\":false"),
      std::string::npos);
}

// Mail 1 unread, 2 expired (its window long past in local time), 3 already opened.
constexpr const char* kMailbox = R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 40}}, "MAIL": {
  "1": {"MAIL_ID": 1, "TYPE": 3}, "2": {"MAIL_ID": 2, "TYPE": 2, "STDT": 1, "EDDT": 2},
  "3": {"MAIL_ID": 3, "TYPE": 3, "OPEN_DT": 5}}})";

// Signing in from the constructor gives each test its own copy of the mailbox, so a test may erase
// mails without touching the next one.
class MailPacketsTest : public test::PacketFixture {
 protected:
  MailPacketsTest() { SignIn(kMailbox); }

  // Returns a pointer into the live mail list, so it must not be kept across a change to that
  // list. An unknown id gives null; the tests dereference the result directly and so may ask only
  // for ids present in kMailbox.
  Mail* MailOf(int64_t id) {
    for (Mail& mail : data.UserData().MAIL) {
      if (mail.MAIL_ID == id) return &mail;
    }
    return nullptr;
  }
};

TEST_F(MailPacketsTest, EachMailActionSendsItsEntries) {
  // Only mail 2 has run out, so it alone is sent as null, which removes the entry. The result is
  // optional, hence the check before it is dereferenced.
  std::optional<Json> clearUp = Builder().ClearUpMailPacket();
  ASSERT_TRUE(clearUp.has_value());
  test::ExpectPacket(*clearUp, R"({"MAIL": {"2": null}})", "clear up");
  test::ExpectPacket(Builder().OpenMailPacket(*MailOf(1)),
                     R"({"MAIL": {"1": {"OPEN_DT": 1000000}}})", "open");

  // The three mails take three different paths: 1 gets an open time, 2 is expired and is nulled,
  // and 3 is already open and is left out.
  PacketBuilder::OpenMailAll openAll =
      Builder().OpenMailAllPacket({MailOf(1), MailOf(2), MailOf(3)});
  EXPECT_TRUE(openAll.isAnyExpired);
  test::ExpectPacket(openAll.packet, R"({"MAIL": {"1": {"OPEN_DT": 1000000}, "2": null}})",
                     "open all");
  // With nothing but an opened mail the packet comes back empty rather than carrying an empty MAIL
  // object.
  EXPECT_TRUE(Builder().OpenMailAllPacket({MailOf(3)}).packet.empty());

  test::ExpectPacket(Builder().DeleteMailPacket({MailOf(1), MailOf(3)}),
                     R"({"MAIL": {"1": null, "3": null}})", "delete");

  // Item 101 goes from 40 to 45. Item 401 is not in the document, so it starts from zero and ends
  // at 2. Mail 3 shows that an opened mail can still be taken.
  std::optional<Json> obtain =
      Builder().ObtainMailPacket({MailOf(1), MailOf(3)}, {{101, 5}, {401, 2}});
  ASSERT_TRUE(obtain.has_value());
  test::ExpectPacket(*obtain,
                     R"({"MAIL": {"1": {"OBTAIN_DT": 1000000}, "3": {"OBTAIN_DT": 1000000}},
      "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 45, "DT": 1000000, "TYPE": 1},
               "401": {"ITEM_CODE": 401, "QTY": 2, "DT": 1000000, "TYPE": 3}},
      "PERFORM": {"OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 5, "DT": 1000000, "TYPE": 1},
                                  "401": {"ITEM_CODE": 401, "QTY": 2, "DT": 1000000, "TYPE": 3}}}})",
                     "obtain");
}

// One expired mail refuses the whole request: mail 1 is still valid, yet it gets no obtain time
// and its reward is not packed.
TEST_F(MailPacketsTest, TakingMailsOfWhichOneExpiredSendsNoObtainTime) {
  EXPECT_FALSE(Builder().ObtainMailPacket({MailOf(1), MailOf(2)}, {{101, 5}}).has_value());
  // Mail 2 is the second entry of the list. Without it no mail is expired, and clearing up gives
  // no packet at all rather than an empty one.
  data.UserData().MAIL.erase(data.UserData().MAIL.begin() + 1);
  EXPECT_FALSE(Builder().ClearUpMailPacket().has_value());
}

}  // namespace
