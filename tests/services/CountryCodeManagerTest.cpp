/*
 * Checks how the country code reported by the Android plug-in becomes text and, where possible, a
 * member of one of two enumerations. The manager upper-cases the code and matches it against
 * member names, so a country can belong to one enumeration and be absent from the other. One
 * manager serves all cases while the plug-in's answer changes beneath it.
 */
#include "services/native/CountryCodeManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/CountryCodePlugin.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::CountryCodePlugin;
using Quillmark::CountryCodeManager;
using kADS = CountryCodeManager::kCOUNTRY_CODE_ADS;
using kCARROT = CountryCodeManager::kCOUNTRY_CODE_CARROT;

class CountryCodeManagerTest : public test::ServiceTest {
 protected:
  CountryCodeManagerTest() { CountryCodePlugin::Shared().ResetForTests(); }
  ~CountryCodeManagerTest() override { CountryCodePlugin::Shared().ResetForTests(); }
};

TEST_F(CountryCodeManagerTest, ThePluginsCodeIsUpperCasedAndMatchedByMemberName) {
  struct Case {
    const char* reported;
    const char* code;
    // Empty means the enumeration has no member of that name; ET, for instance, is in the second
    // one only.
    std::optional<kADS> ads;
    std::optional<kCARROT> carrot;
  };
  const Case cases[] = {
      {"kr", "KR", kADS::KR, kCARROT::KR},
      {"Us", "US", kADS::US, kCARROT::US},
      {"et", "ET", std::nullopt, kCARROT::ET},
      {"jp", "JP", std::nullopt, std::nullopt},
      // A number is no country, though it is a value of both enumerations.
      {"1", "1", std::nullopt, std::nullopt},
      {"", "", std::nullopt, std::nullopt},
  };
  CountryCodeManager* manager = CountryCodeManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    // Changed on a live manager, so a code remembered from the previous case would fail here.
    CountryCodePlugin::Shared().SetCountryCode(c.reported);
    EXPECT_EQ(manager->GetCountryCodeToString(), c.code);
    EXPECT_EQ(manager->GetCountryCode<kADS>(), c.ads);
    EXPECT_EQ(manager->IsContainedCountryCode<kADS>(), c.ads.has_value());
    EXPECT_EQ(manager->GetCountryCode<kCARROT>(), c.carrot);
  }
  EXPECT_TRUE(manager->IsInit());
  const std::vector<std::string> calls = CountryCodePlugin::Shared().Calls();
  // Six cases with several queries each must still leave a single set-up call.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetContext currentActivity"), 1)
      << "the plug-in is set up once";
}

}  // namespace
