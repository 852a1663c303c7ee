/*
 * Drives the offerwall manager from opening the wall to the payout, against a shared client whose
 * failures, content and earnings are set by each test. Workers are stepped, so requests advance
 * with the harness frames and not with real threads. Open() runs one whole visit and returns the
 * amounts paid, while busy_ records the connect signal. The client's balance carries over between
 * visits within a test, and several checks depend on that.
 */
#include "services/offerwall/TapjoyManager.h"

#include <vector>

#include "platform/offerwall/OfferwallClient.h"
#include "tests/services/ServiceFixture.h"

namespace Quillmark {
namespace {

using platform::OfferwallClient;

class TapjoyManagerTest : public test::ServiceTest {
 protected:
  // Stepped workers and a clean client must be in place before initialization starts any work. The
  // subscription also comes first, so signals raised during the start land in busy_ too; a test
  // that compares the list clears it beforehand.
  TapjoyManagerTest() {
    harness.SetWorkers(test::Workers::Stepped);
    OfferwallClient::Shared().ResetForTests();
    m_Busy = TapjoyManager::OnConnect.Subscribe([this](bool busy) { busy_.push_back(busy); });
    TapjoyManager::Instance()->initialization();
    harness.Step(2);
  }
  ~TapjoyManagerTest() override { OfferwallClient::Shared().ResetForTests(); }

  // Opens the wall and steps until the client is idle; the payouts it made.
  std::vector<int> Open() {
    // The callback holds a reference to this local vector, so the visit has to be over within the
    // twelve frames below.
    std::vector<int> paid;
    TapjoyManager::Instance()->ShowOfferwall([&paid](int amount) { paid.push_back(amount); });
    harness.Step(12);
    return paid;
  }

  std::vector<bool> busy_;

 private:
  // Declared after busy_ and so destroyed before it: the vector the handler writes to outlives the
  // connection.
  engine::Connection m_Busy;
};

TEST_F(TapjoyManagerTest, TheBusySignalEndsOnEveryOutcomeOfTheRequest) {
  struct Case {
    const char* name;
    bool requestFails;
    bool hasContent;
  };
  // The failing request keeps hasContent true, so the failure is its only difference from the
  // first case.
  for (const Case& c : {Case{"content shown", false, true}, Case{"no content", false, false},
                        Case{"request failed", true, true}}) {
    SCOPED_TRACE(c.name);
    OfferwallClient& client = OfferwallClient::Shared();
    client.SetRequestFails(c.requestFails);
    client.SetHasContent(c.hasContent);
    busy_.clear();
    Open();
    EXPECT_EQ(busy_, (std::vector<bool>{true, false}));
  }
}

TEST_F(TapjoyManagerTest, ADismissalPaysTheConfirmedSpendOnceAndNothingForNoBalance) {
  OfferwallClient& client = OfferwallClient::Shared();
  EXPECT_TRUE(Open().empty()) << "a balance of 0 pays nothing";

  // Showing the wall now adds 35 to the balance, and the dismissal spends it and pays the same 35.
  client.SetEarnedOnShow(35);
  EXPECT_EQ(Open(), std::vector<int>{35});
  EXPECT_EQ(client.Balance(), 0) << "the balance was spent at the service";

  // With 35 left in place the next visit would earn again, and a second payment for the old spend
  // could not be told apart.
  client.SetEarnedOnShow(0);
  EXPECT_TRUE(Open().empty()) << "paid once per spend";
}

TEST_F(TapjoyManagerTest, AFailedSpendOrBalanceQueryPaysNothingAndKeepsTheBalance) {
  OfferwallClient& client = OfferwallClient::Shared();
  client.SetEarnedOnShow(20);
  client.SetSpendFails(true);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(client.Balance(), 20);

  client.SetSpendFails(false);
  client.SetBalanceFails(true);
  // Nothing new is earned from here on, so the 20 paid at the end can only be the balance kept
  // from the first visit.
  client.SetEarnedOnShow(0);
  EXPECT_TRUE(Open().empty());

  client.SetBalanceFails(false);
  EXPECT_EQ(Open(), std::vector<int>{20}) << "paid after a later dismissal";
}

TEST_F(TapjoyManagerTest, OpeningTwiceKeepsOnlyTheSecondCallback) {
  OfferwallClient& client = OfferwallClient::Shared();
  std::vector<int> first;
  std::vector<int> second;
  // No frame runs between the two calls, so the first request is still open when the second
  // replaces its callback.
  TapjoyManager::Instance()->ShowOfferwall([&first](int amount) { first.push_back(amount); });
  client.SetEarnedOnShow(7);
  TapjoyManager::Instance()->ShowOfferwall([&second](int amount) { second.push_back(amount); });
  harness.Step(16);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<int>{7});
}

}  // namespace
}  // namespace Quillmark
