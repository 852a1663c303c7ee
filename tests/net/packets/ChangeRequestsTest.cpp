/*
 * Runs purchases, item use, mail actions and activity stamps end to end and compares up to three
 * views of the result: the packet sent, the stored document and the live user data after the reply
 * is merged. Each test first creates an account or fetches the server data, because later requests
 * count from that state. Time moves only as frames are stepped, which lets a test look at a
 * request while it is still pending. The last two tests cover the stamp that ActiveUserLogManager
 * sends about once a minute.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/BundleText.h"
#include "data/tables/TableManager.h"
#include "net/log/ActiveUserLogManager.h"
#include "server/Backend.h"
#include "tests/net/NetworkFixture.h"
#include "tests/net/packets/PacketFixture.h"

namespace {

using engine::Json;

// Game actions sent through the request layer to the local backend, checked by the packet
// the backend received and by the document it stored.
class ChangeRequestsTest : public test::NetworkTest {
 protected:
  // The reader must be set before the tables are initialized, since they load through it, and the
  // tables are loaded before the sign-in. A path that is not in m_Tables answers with no text, so
  // only the tables listed there have rows.
  ChangeRequestsTest() {
    BundleText::SetReader([this](std::string_view, std::string_view path,
                                 std::string_view extension) -> std::optional<std::string> {
      auto found = m_Tables.find(std::string(path) + std::string(extension));
      if (found == m_Tables.end()) return std::nullopt;
      return found->second;
    });
    TableManager::Instance()->Initialization();
    SignInGuest();
  }
  // The reader is shared state that outlives this fixture, and the lambda holds this. Without
  // putting the folder reader back, a later read would go to a destroyed m_Tables.
  ~ChangeRequestsTest() override {
    BundleText::SetReader(BundleText::FolderReader(BundleText::DefaultFolder()));
  }

  // Sends through the queue and waits for the merge; answers whether the callback ran.
  bool Send(const std::function<void(std::function<void()>)>& request) {
    // The flag is a local captured by reference, so the callback has to run before this method
    // returns; stepping until idle provides for that. A true result means the callback ran, not
    // that a packet was sent: a request with nothing to send calls back too.
    bool isCalledBack = false;
    request([&isCalledBack] { isCalledBack = true; });
    StepUntilIdle();
    return isCalledBack;
  }

  // The packet travels as text inside the call's payload and is parsed again here. Without any
  // such call the result is a null Json.
  Json LastPacket() {
    std::vector<platform::CallRecord> calls = Calls("set_user_data");
    if (calls.empty()) return Json();
    return *engine::ParseJson(calls.back().payload.at("PACKET"));
  }

  // Reads what the backend keeps for the signed-in user, not the client's copy, and passes it
  // through text to get an engine Json. A user without a record gives a null Json.
  Json StoredDocument() {
    auto record = backend.Service().Documents().Read(FirebaseManager()->GetUUID());
    return record ? *engine::ParseJson(record->body.dump()) : Json();
  }

  static Quillmark::FirebaseManager* FirebaseManager() {
    return Quillmark::FirebaseManager::Instance();
  }

  DataManager& data = *DataManager::Instance();

 private:
  // Keys are path plus extension, joined as the reader joins them. Stat 210 starts at 8 with a
  // maximum of 10 and item 401 raises it by 3, figures on which the purchase and refusal tests
  // depend.
  std::map<std::string, std::string> m_Tables = {
      {"Scripts/STATE.json", R"([{"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}},
                                 {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}}])"},
      {"Scripts/ITEM.json", R"([{"INDEX": 101, "TYPE": 1}, {"INDEX": 700, "TYPE": 4},
                                {"INDEX": 401, "TYPE": 3, "LIFE_STAT": [{"INDEX": 210, "QTY": 3}]}])"},
      {"Scripts/VALUE.json", R"([{"INDEX": 10007, "VALUE": 500}])"},
  };
};

TEST_F(ChangeRequestsTest, NewAccountThenBuyAndUseReachTheBackendAsBuilt) {
  ASSERT_TRUE(Send([this](auto done) { network->ReqUserInit(done); }));
  Json init = LastPacket();
  EXPECT_EQ(init["ITEM"]["101"]["QTY"], 500);
  EXPECT_EQ(init["ITEM"]["700"]["QTY"], 1);
  EXPECT_EQ(init["COSTUME"]["ITEM_CODE"], 700);
  EXPECT_EQ(init["STATE"]["210"], (Json{{"INDEX", 210}, {"QTY", 8}, {"TYPE", 2}}));
  EXPECT_EQ(data.GetUserItemCount(101), 500);
  EXPECT_EQ(StoredDocument()["ITEM"]["101"]["QTY"], 500);

  // Food 8 of 10: a necessity bought for 30 coins is used at once.
  std::vector<kPACKET_NOTICE> notices;
  engine::Connection connection = NetworkManager::OnPacketNotice.Subscribe(
      [&notices](kPACKET_NOTICE notice) { notices.push_back(notice); });
  ShopData row = ShopData::FromJson(test::JsonOf(
      R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30}, "REWARD": [{"ITEM_CODE": 401, "QTY": 1}]})"));
  // The price leaves 500 - 30 = 470 coins. Food would reach 8 + 3 = 11 but stops at its maximum of
  // 10. The bought item is used up at once, so ITEM has no entry for 401 although the PERFORM
  // counts do.
  ASSERT_TRUE(Send([&](auto done) { network->ReqPurchaseAndUse(row, done); }));
  const int64_t dt = LastPacket()["ITEM"]["101"]["DT"];
  // Every time stamp is the server clock's time when the packet was built.
  std::string expected = R"({
      "STATE": {"210": {"INDEX": 210, "QTY": 10, "TYPE": 2}},
      "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 470, "DT": $DT, "TYPE": 1}},
      "PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 1, "DT": $DT, "TYPE": 3}},
                  "NECESSITY_COUNT": 1,
                  "DAILY_PERFORM": {"USE_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": $DT, "TYPE": 1},
                                                 "401": {"ITEM_CODE": 401, "QTY": 1, "DT": $DT, "TYPE": 3}}},
                  "USE_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": $DT, "TYPE": 1},
                               "401": {"ITEM_CODE": 401, "QTY": 1, "DT": $DT, "TYPE": 3}}}})";
  // Each search starts again from the front; the loop ends because the digits put in never contain
  // "$DT".
  for (size_t at = expected.find("$DT"); at != std::string::npos; at = expected.find("$DT")) {
    expected.replace(at, 3, std::to_string(dt));
  }
  test::ExpectPacket(LastPacket(), expected, "buy and use");
  EXPECT_EQ(notices, std::vector<kPACKET_NOTICE>{kPACKET_NOTICE::BagUpdateResult});
  EXPECT_EQ(data.GetUserItemCount(101), 470);
  EXPECT_EQ(data.GetUserStat(210, false), 10);
  EXPECT_EQ(StoredDocument()["PERFORM"]["NECESSITY_COUNT"], 1);
}

// Both requests are made before any frame is stepped. Quantities are sent as totals, so two
// packets built from the same 500 coins would each say 470 and one purchase would vanish. The
// second request is therefore dropped and its callback never runs.
TEST_F(ChangeRequestsTest, ASecondPurchaseInTheFrameOfTheFirstIsRefusedSoNothingIsUndone) {
  ASSERT_TRUE(Send([this](auto done) { network->ReqUserInit(done); }));
  const size_t sent = Calls("set_user_data").size();
  ShopData row = ShopData::FromJson(test::JsonOf(
      R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30}, "REWARD": [{"ITEM_CODE": 401, "QTY": 1}]})"));
  std::vector<std::string> calledBack;
  network->ReqPurchase(row, [&calledBack] { calledBack.push_back("first"); });
  network->ReqPurchase(row, [&calledBack] { calledBack.push_back("second"); });
  EXPECT_TRUE(network->IsChangePending());
  StepUntilIdle();
  EXPECT_EQ(calledBack, std::vector<std::string>{"first"});
  EXPECT_EQ(Calls("set_user_data").size(), sent + 1);
  EXPECT_EQ(data.GetUserItemCount(101), 470);
  EXPECT_EQ(data.GetUserItemCount(401), 1);
  EXPECT_EQ(StoredDocument()["ITEM"]["101"]["QTY"], 470);
  EXPECT_EQ(StoredDocument()["ITEM"]["401"]["QTY"], 1);

  // Once the reply is merged, the next purchase counts from it; one sent from the callback
  // of the first goes through too.
  EXPECT_FALSE(network->IsChangePending());
  // The inner purchase starts inside the first one's callback, so the pending state must be over
  // before callbacks run. Two more purchases take the coins from 470 to 410 and item 401 from 1 to
  // 3. The inner lambda copies done because the outer parameter is gone by then.
  ASSERT_TRUE(Send([&](auto done) {
    network->ReqPurchase(row, [&, done] { network->ReqPurchase(row, done); });
  }));
  EXPECT_EQ(data.GetUserItemCount(101), 410);
  EXPECT_EQ(StoredDocument()["ITEM"]["101"]["QTY"], 410);
  EXPECT_EQ(StoredDocument()["ITEM"]["401"]["QTY"], 3);
}

TEST_F(ChangeRequestsTest, RefusalsSendNothing) {
  ASSERT_TRUE(Send([this](auto done) { network->ReqUserInit(done); }));
  const size_t sent = Calls("set_user_data").size();
  std::vector<kSHOP_TYPE> stores;
  engine::Connection store =
      DataManager::OnShowStore.Subscribe([&stores](kSHOP_TYPE list) { stores.push_back(list); });

  // Item 401 raises nothing but stat 210, so a full 210 leaves it without effect and the use is
  // refused.
  data.GetUserStatData(210).QTY = 10;  // Food is full
  EXPECT_FALSE(Send([this](auto done) { network->ReqBagUseItem(401, done); }));
  // The price of 501 is one coin more than the account holds. This refusal also opens the coin
  // store, whereas the refused item use opened none.
  ShopData dear = ShopData::FromJson(test::JsonOf(
      R"({"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 501}, "REWARD": [{"ITEM_CODE": 401, "QTY": 1}]})"));
  EXPECT_FALSE(Send([&](auto done) { network->ReqPurchase(dear, done); }));
  EXPECT_EQ(stores, std::vector<kSHOP_TYPE>{kSHOP_TYPE::Coin});

  // An opened mail and a mailbox with nothing to clear are not refusals: the callbacks run
  // although no packet is sent.
  Mail opened;
  opened.MAIL_ID = 5;
  opened.TYPE = 3;
  opened.OPEN_DT = 1;
  EXPECT_TRUE(Send([&](auto done) { network->ReqOpenMail(opened, done); }));
  EXPECT_TRUE(Send([this](auto done) { network->ReqClearUpMail(done); }));
  EXPECT_EQ(Calls("set_user_data").size(), sent);
}

TEST_F(ChangeRequestsTest, HeartbeatStampsOnceAMinuteOfServerTime) {
  // A reply already in when the stamp's task first looks would end the stamp inside
  // CheckUserActive; replies land only at a frame, so the stamp is seen under way.
  harness.SetWorkers(test::Workers::Stepped);
  bool fetched = false;
  network->ReqGetServerData([&fetched](bool isGood) { fetched = isGood; });
  StepUntilIdle();
  ASSERT_TRUE(fetched);
  ActiveUserLogManager& heartbeat = *ActiveUserLogManager::Instance();
  auto stamps = [this] { return Calls("set_user_active_dt").size(); };
  UserData& user = data.UserData();

  const int64_t now = network->GetCurrentUTCTime();
  // One millisecond short of a minute: no stamp. The next check, at exactly 60000, is the first
  // that is due.
  user.ACTIVE_DT = now - 59999;
  heartbeat.CheckUserActive();
  EXPECT_FALSE(heartbeat.IsRequest());

  user.ACTIVE_DT = now - 60000;
  heartbeat.CheckUserActive();
  ASSERT_TRUE(heartbeat.IsRequest());
  heartbeat.CheckUserActive();  // under way: not again
  StepUntil([&heartbeat] { return !heartbeat.IsRequest(); });
  ASSERT_EQ(stamps(), 1u);
  const platform::CallRecord stamp = Calls("set_user_active_dt").back();
  EXPECT_EQ(stamp.payload.at("UUID"), FirebaseManager()->GetUUID());
  // PACKET is the bare time as digits, and the same value becomes the live ACTIVE_DT.
  EXPECT_EQ(user.ACTIVE_DT, std::stoll(stamp.payload.at("PACKET")));

  // The frame loop checks each second; the next stamp goes out once the minute is over.
  harness.Step(58 * 4, 0.25f);
  // 58 × 4 frames of 0.25 seconds make 58 seconds, still within the minute.
  EXPECT_EQ(stamps(), 1u);
  // Four more seconds bring the total to 62, past the minute with room for a check made once a
  // second.
  harness.Step(4 * 4, 0.25f);
  StepUntil([&heartbeat] { return !heartbeat.IsRequest(); });
  EXPECT_EQ(stamps(), 2u);
}

TEST_F(ChangeRequestsTest, AFailedStampIsSilentAndSentAgainAtTheNextCheck) {
  bool fetched = false;
  network->ReqGetServerData([&fetched](bool isGood) { fetched = isGood; });
  StepUntilIdle();
  ASSERT_TRUE(fetched);
  ActiveUserLogManager& heartbeat = *ActiveUserLogManager::Instance();
  // Two minutes back makes the stamp overdue, and the same value is kept for comparison.
  const int64_t before = data.UserData().ACTIVE_DT = network->GetCurrentUTCTime() - 120000;
  server::CallFault fault;
  fault.callable = "set_user_active_dt";
  AddFault(fault);
  heartbeat.CheckUserActive();
  StepUntil([&heartbeat] { return !heartbeat.IsRequest(); });
  // The failed call leaves ACTIVE_DT alone, so the stamp is still due and a later check sends it
  // again. The player sees no popup.
  EXPECT_EQ(data.UserData().ACTIVE_DT, before);
  EXPECT_EQ(ShownPopup(), nullptr);
  // The failed call is counted as well, so two calls mean the failure and one retry.
  StepUntil([this] { return Calls("set_user_active_dt").size() == 2; });
  StepUntil([&heartbeat] { return !heartbeat.IsRequest(); });
  EXPECT_GT(data.UserData().ACTIVE_DT, before);
}

}  // namespace
