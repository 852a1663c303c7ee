/*
 * Checks that the player's stored privacy choices reach the advert client and the offerwall
 * client, in the right order at start-up and again after each change. The choices are written to
 * the config data, which the managers read when they initialise and PrivacyManager reads when
 * consent is applied. Both clients record their calls, and the tests compare those records. Since
 * the clients are shared and may still have work under way, pending calls are awaited before a
 * baseline is taken or a reset is made.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "data/store/DataManager.h"
#include "platform/adverts/AdvertClient.h"
#include "platform/offerwall/OfferwallClient.h"
#include "services/adverts/AppLovinManager.h"
#include "services/offerwall/TapjoyManager.h"
#include "services/privacy/PrivacyManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::AdvertClient;
using platform::OfferwallClient;
using Quillmark::PrivacyManager;

// The calls made since the first `from`.
std::vector<std::string> CallsSince(const std::vector<std::string>& calls, size_t from) {
  // Iterator offsets are signed, hence the cast. `from` must not exceed the size; when it equals
  // the size, the result is empty.
  return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
}

class ConsentToClientsTest : public test::ServiceTest {
 protected:
  ConsentToClientsTest() {
    AdvertClient::Shared().ResetForTests();
    OfferwallClient::Shared().ResetForTests();
  }
  ~ConsentToClientsTest() override {
    // Work still under way could otherwise write into a client that has just been reset for the
    // next test.
    AdvertClient::Shared().WaitForPending();
    OfferwallClient::Shared().WaitForPending();
    AdvertClient::Shared().ResetForTests();
    OfferwallClient::Shared().ResetForTests();
  }
  static void StoreConsent(bool personalAd, bool ageRestricted) {
    ::ConfigData& config = DataManager::Instance()->ConfigData();
    config.IS_PERSONAL_AD = personalAd;
    // The stored do-not-sell choice is simply the opposite of personal adverts; age plays no part
    // in it here.
    config.IS_DO_NOT_SELL = !personalAd;
    config.IS_AGE_RESTRICTED_USER = ageRestricted;
  }
};

// The clients start with the stored consent, before the advert client is initialised and
// before the wall connects, and follow each consent applied later.
TEST_F(ConsentToClientsTest, TheClientsStartWithTheStoredConsentAndFollowEachChange) {
  StoreConsent(true, false);
  Quillmark::AppLovinManager::Instance()->Initialization();
  Quillmark::TapjoyManager::Instance()->initialization();
  const std::vector<std::string> adverts = AdvertClient::Shared().Calls();
  // Guards the iterator arithmetic below, and requires at least one call after the three consent
  // settings.
  ASSERT_GE(adverts.size(), 4u);
  EXPECT_EQ(std::vector(adverts.begin(), adverts.begin() + 3),
            (std::vector<std::string>{"SetHasUserConsent true", "SetDoNotSell false",
                                      "SetIsAgeRestrictedUser false"}));
  const std::vector<std::string> wall = OfferwallClient::Shared().Calls();
  ASSERT_GE(wall.size(), 3u);
  // Connect in third place proves the order: the wall must know the consent before it connects.
  EXPECT_EQ(
      std::vector(wall.begin(), wall.begin() + 3),
      (std::vector<std::string>{"SetUserConsent true", "SetBelowConsentAge false", "Connect"}));

  struct Case {
    const char* name;
    bool personalAd, ageRestricted;
    std::vector<std::string> adverts, wall;
  };
  // The second case stores personal adverts as allowed, and so do-not-sell as false, yet expects
  // SetDoNotSell true: an age-restricted user forces it on, while the user consent itself is
  // passed on unchanged.
  const Case cases[] = {
      {"refused",
       false,
       false,
       {"SetHasUserConsent false", "SetDoNotSell true", "SetIsAgeRestrictedUser false"},
       {"SetUserConsent false", "SetBelowConsentAge false"}},
      {"below the consent age",
       true,
       true,
       {"SetHasUserConsent true", "SetDoNotSell true", "SetIsAgeRestrictedUser true"},
       {"SetUserConsent true", "SetBelowConsentAge true"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A call that landed after the count was taken would be mistaken for one made by ApplyConsent.
    AdvertClient::Shared().WaitForPending();
    OfferwallClient::Shared().WaitForPending();
    const size_t advertsBefore = AdvertClient::Shared().Calls().size();
    const size_t wallBefore = OfferwallClient::Shared().Calls().size();
    StoreConsent(c.personalAd, c.ageRestricted);
    PrivacyManager::ApplyConsent(PrivacyManager::CurrentConsent());
    const std::vector<std::string> advertsNow = AdvertClient::Shared().Calls();
    const std::vector<std::string> wallNow = OfferwallClient::Shared().Calls();
    // The whole remainder is compared, so applying consent may not initialise or connect a client
    // again.
    EXPECT_EQ(CallsSince(advertsNow, advertsBefore), c.adverts);
    EXPECT_EQ(CallsSince(wallNow, wallBefore), c.wall);
  }
}

}  // namespace
