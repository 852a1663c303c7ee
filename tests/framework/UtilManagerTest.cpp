/*
 * Pins the results of the UtilManager singleton and of the static time, text and formatting
 * helpers beside it. The plain tests call them with literal inputs and compare the answers. The
 * device tests share a fixture that collects opened addresses in a vector, creates the GameManager
 * before each test and disposes it afterwards, because the callback given to OpenURL waits on
 * GameManager's static focus event.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/util/Random.h"
#include "framework/screens/GameManager.h"
#include "framework/util/SDebug.h"
#include "framework/util/TextExtension.h"
#include "framework/util/TimeExtension.h"
#include "framework/util/UtilManager.h"
#include "tests/framework/FrameworkFixture.h"

using Quillmark::GameManager;
using Quillmark::TextExtension;
using Quillmark::UtilManager;

namespace {

// 2026-01-01 00:00 in Seoul (UTC+9), where the tests run.
constexpr int64_t kSeoulNewYear = 1767193200000;
// In milliseconds, like the epoch value above, so 1439 of them after midnight reach 23:59 of the
// same day.
constexpr int64_t kMinute = 60000;

UtilManager& Util() {
  return *UtilManager::Instance();
}

TEST(UtilManagerTimeTest, ValidTimeWindows) {
  struct Case {
    int64_t start, now, end;
    bool valid;
  };
  // Both bounds are inclusive: 5 and 9 are valid within 5 to 9. Zero for both bounds accepts the
  // time 123, but a zero end after a start of 5 does not mean open-ended, so 6 is refused.
  for (Case c : {Case{0, 123, 0, true}, Case{5, 4, 9, false}, Case{5, 9, 9, true},
                 Case{5, 5, 9, true}, Case{5, 10, 9, false}, Case{5, 6, 0, false}}) {
    EXPECT_EQ(Util().IsValidTime(c.start, c.now, c.end), c.valid)
        << c.start << " " << c.now << " " << c.end;
  }
}

TEST(UtilManagerTimeTest, DifferentDayUsesTheLocalCalendar) {
  // Seoul's midnight is 15:00 UTC, so a UTC calendar would fail this check and the next: the first
  // pair lies within one UTC day, and the second, 00:01 to 23:59 in Seoul, spans two.
  EXPECT_TRUE(Util().IsDifferentDay(kSeoulNewYear - kMinute / 2, kSeoulNewYear + kMinute / 2));
  EXPECT_FALSE(Util().IsDifferentDay(kSeoulNewYear + kMinute, kSeoulNewYear + 1439 * kMinute));
  EXPECT_TRUE(Util().IsDifferentDay(kSeoulNewYear, 0));
  // The inputs are milliseconds but the answer is in seconds: 90500 ms give 90.5.
  EXPECT_DOUBLE_EQ(Util().GetRemainTime(kSeoulNewYear, kSeoulNewYear + 90500), 90.5);
}

TEST(UtilManagerTimeTest, EpochConversions) {
  using Quillmark::TimeExtension;
  const TimeExtension::UtcDate date = TimeExtension::ParseToGMTTime(kSeoulNewYear);
  EXPECT_EQ(TimeExtension::ParseToEpoch(date), kSeoulNewYear);
  // The local epoch is the UTC one moved by the zone offset, here 540 minutes or 32,400,000 ms.
  EXPECT_EQ(TimeExtension::ParseToLocalEpoch(date), kSeoulNewYear + 9 * 60 * kMinute);
  EXPECT_EQ(TimeExtension::ParseToLocalTime(kSeoulNewYear).time_since_epoch().count(),
            kSeoulNewYear + 9 * 60 * kMinute);
}

TEST(UtilManagerChanceTest, CheckRandomBounds) {
  // A fixed seed makes the counts below repeatable from run to run.
  engine::Random::Shared().Seed(7);
  // An empty range, 5 to 5, answers false even with 100 as the last argument, in the int and the
  // float overload alike.
  EXPECT_FALSE(Util().CheckRandom(5, 5, 100));
  EXPECT_FALSE(Util().CheckRandom(5.0f, 5.0f, 100.0f));
  int always = 0, never = 0, seventy = 0;
  for (int i = 0; i < 1000; ++i) {
    always += Util().CheckRandom(1, 100, 100);
    never += Util().CheckRandom(1, 100, 0);
    seventy += Util().CheckRandom(1, 100, 70);
  }
  EXPECT_EQ(always, 1000);
  EXPECT_EQ(never, 0);
  // About 700 hits are expected from 1000 draws. The standard deviation is roughly 14.5, so a
  // margin of 80 is more than five of them and leaves room for a change of generator or seed.
  EXPECT_GT(seventy, 620);
  EXPECT_LT(seventy, 780);
}

TEST(UtilManagerLayoutTest, CentredRowsAndFitting) {
  // The first of n centred items sits (n - 1) / 2 spacings from the middle: 1.5 * 100 to the left
  // for four, 100 for three. Vertically the sign is positive, so a column starts at the top.
  EXPECT_FLOAT_EQ(Util().GetFirstObjectPositionX(100, 4), -150);
  EXPECT_FLOAT_EQ(Util().GetFirstObjectPositionX(100, 3), -100);
  EXPECT_FLOAT_EQ(Util().GetFirstObjectPositionY(50, 2), 25);
  // The first pair is the limit and the second the size. 150x80 already fits into 200x100 and is
  // kept, while 400x100 is halved to 200x50, which keeps its ratio.
  EXPECT_EQ(Util().FixedToMaxSize(200, 100, 150, 80), (engine::Vec2{150, 80}));
  EXPECT_EQ(Util().FixedToMaxSize(200, 100, 400, 100), (engine::Vec2{200, 50}));
  EXPECT_EQ(Util().ClampPositionWithScreenSize({400, -900, 3}), (engine::Vec3{360, -780, 3}));
}

TEST(TextExtensionTest, SlashesAndClasses) {
  EXPECT_EQ(TextExtension::AppendLastSlash("Sounds/BGM/"), "Sounds/BGM/");
  EXPECT_EQ(TextExtension::AppendLastSlash("Sounds/BGM"), "Sounds/BGM/");
  // An empty path stays empty instead of turning into the root "/".
  EXPECT_EQ(TextExtension::AppendLastSlash(""), "");
  EXPECT_EQ(TextExtension::LastOfSlashString("a/b/c.png"), "c.png");
  EXPECT_EQ(TextExtension::LastOfSlashString("c.png"), "c.png");
  EXPECT_EQ(TextExtension::LastOfBackSlashString("a\\b"), "b");
  EXPECT_TRUE(TextExtension::IsEnglishAndNumber("Guest01"));
  EXPECT_FALSE(TextExtension::IsEnglishAndNumber("Guest 01"));
  EXPECT_FALSE(TextExtension::IsEnglishAndNumber("한글"));
  EXPECT_FALSE(TextExtension::IsEnglishAndNumber(""));
  EXPECT_TRUE(TextExtension::IsUnicodeCategory("생존자Milo7"));
  EXPECT_TRUE(TextExtension::IsUnicodeCategory("e\xCC\x81"));  // e + combining acute
  // Empty text passes here although IsEnglishAndNumber refuses it, so callers of the two cannot
  // treat them alike.
  EXPECT_TRUE(TextExtension::IsUnicodeCategory(""));
  EXPECT_FALSE(TextExtension::IsUnicodeCategory("Milo Vex"));
  EXPECT_FALSE(TextExtension::IsUnicodeCategory("Milo!"));
  // The byte 0xFF cannot occur in UTF-8, so malformed text is refused and not skipped over.
  EXPECT_FALSE(TextExtension::IsUnicodeCategory("\xFF"));
}

TEST(TextExtensionTest, UnicodeCategoryTakesTheMarksOfEveryScript) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // Spacing and nonspacing marks count as part of a word, because many scripts cannot be written
  // without them; enclosing marks and spaces do not.
  const Case cases[] = {
      {"\u0928\u092E\u0938\u094D\u0924\u0947", true},  // Devanagari with virama and vowel sign
      {"\u0915\u0903", true},                          // visarga, a spacing mark
      {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35", true},  // Thai with a vowel mark above
      {"\u0E01\u0E48", true},                          // Thai tone mark
      {"a\u20DD", false},                              // an enclosing mark
      {"\u0E01 \u0E48", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextExtension::IsUnicodeCategory(c.text), c.accepted) << c.text;
}

TEST(TextExtensionTest, CashFormat) {
  EXPECT_EQ(TextExtension::ParseToCashFormat(int64_t{1234567}), "1,234,567");
  EXPECT_EQ(TextExtension::ParseToCashFormat(int64_t{999}), "999");
  EXPECT_EQ(TextExtension::ParseToCashFormat(int64_t{0}), "0");
  // The minus sign takes no part in the grouping, so no comma follows it directly.
  EXPECT_EQ(TextExtension::ParseToCashFormat(int64_t{-1234}), "-1,234");
  EXPECT_EQ(TextExtension::ParseToCashFormat(std::string_view("1000")), "1,000");
  // Text that is not a number comes back unchanged.
  EXPECT_EQ(TextExtension::ParseToCashFormat(std::string_view("12a")), "12a");
}

TEST(SDebugTest, FormatFillsNumberedPlaces) {
  // A place without an argument, {2}, and one that is not a number, {x}, stay as they were
  // written.
  EXPECT_EQ(Quillmark::SDebug::Format("{1} and {0}, {2} {x}", {"a", "b"}), "b and a, {2} {x}");
}

class UtilManagerDeviceTest : public test::FrameworkTest {
 protected:
  UtilManagerDeviceTest() {
    // The hook captures this fixture, so it must not be called after the fixture is gone; the
    // destructor resets the device before `opened` is destroyed.
    engine::Device::SetOpenUrlHook([this](const std::string& url) { opened.push_back(url); });
    GameManager::Instance();
  }
  ~UtilManagerDeviceTest() override {
    engine::Device::Reset();
    GameManager::Instance()->DisposeObject();
  }
  std::vector<std::string> opened;
};

TEST_F(UtilManagerDeviceTest, OpenURLCallsBackOnceOnTheNextFocusRegainLatestWins) {
  int first = 0, second = 0;
  Util().OpenURL("https://example.com/privacy.php", [&] { ++first; });
  Util().OpenURL("https://example.com/terms.php", [&] { ++second; });
  // The second call replaced the waiting callback instead of adding a subscriber, although both
  // addresses were opened.
  EXPECT_EQ(GameManager::OnApplicationFocusEvent.SubscriberCount(), 1u);
  h.SetFocus(false);
  EXPECT_EQ(second, 0);
  h.SetFocus(true);
  // A second loss and regain of focus shows that the callback had been removed after its first
  // run.
  h.SetFocus(false);
  h.SetFocus(true);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(GameManager::OnApplicationFocusEvent.SubscriberCount(), 0u);
  EXPECT_EQ(opened.size(), 2u);
  // Only web and mail addresses are opened.
  Util().OpenURL("file:///etc/passwd");
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(UtilManagerDeviceTest, OpenURLCallsBackAfterTheRegistryWasDisposedWithOnePending) {
  int dropped = 0, later = 0;
  Util().OpenURL("https://example.com/a.php", [&] { ++dropped; });
  // Disposing drops the pending callback. The next OpenURL has to subscribe afresh; if it relied
  // on the earlier subscription, `later` would stay 0.
  GameManager::Instance()->DisposeObject();
  GameManager::Instance();
  Util().OpenURL("https://example.com/b.php", [&] { ++later; });
  h.SetFocus(false);
  h.SetFocus(true);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(later, 1);
}

TEST_F(UtilManagerDeviceTest, SupportMailPutsTheDeviceBlockBeforeTheBodyAndEscapesSpaces) {
  engine::Device::SetModel("Pixel 7");
  engine::Device::SetApplicationVersion("1.0.40");
  ASSERT_TRUE(Util().SendToMail("help@example.com", "Need help", "My save + coins", "user 1",
                                "Google", 12));
  ASSERT_EQ(opened.size(), 1u);
  const std::string& url = opened[0];
  EXPECT_EQ(url.rfind("mailto:help@example.com?subject=Need%20help&body=", 0), 0u) << url;
  // In a mailto address a plus sign is a literal plus, not a space, so spaces must appear as %20
  // and the plus of the body as %2B.
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  const size_t device = url.find("DEVICE%20MODEL%20%3A%20Pixel%207");
  const size_t login = url.find("LOGIN%20%3A%20Google");
  const size_t body = url.find("My%20save%20%2B%20coins");
  ASSERT_NE(device, std::string::npos);
  EXPECT_LT(device, login);
  EXPECT_LT(login, body);
  EXPECT_NE(url.find("ID%20%3A%20user%201"), std::string::npos);
  EXPECT_NE(url.find("BUNDLE%20VERSION%20%3A%2012"), std::string::npos);
  EXPECT_NE(url.find("PLATFORM%20%3A%20Android"), std::string::npos);
}

TEST_F(UtilManagerDeviceTest, SupportMailRefusesAnythingButOnePlainAddress) {
  // Characters such as ?, &, %, # and the comma would change how the mailto address splits into
  // recipient and fields, so such input is refused before anything is opened.
  for (const char* address :
       {"", "help", "a@b@c", "help@example.com?cc=x@y.z", "a@b.c&x=1", "a%40b@c.d", "a@b.c,d@e.f",
        "a b@c.d", "a@b.c\n", "help@example.com#x", "a#b@c.d"}) {
    EXPECT_FALSE(Util().SendToMail(address, "s", "b", "u", "Guest", 1)) << address;
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(UtilManagerDeviceTest, InputPositionsMapOntoTheStretchedCanvas) {
  engine::Device::SetScreenSize(1080, 2340);
  // The width sets the scale: 1080 / 720 = 1.5, which makes the canvas 2340 / 1.5 = 1560 high.
  // With the origin in the centre, the edges lie at 360 and 780, and positions off the screen are
  // clamped to them.
  GameManager::Instance()->InitDefaultScreenSize(720, 1280, Quillmark::ScreenOrientation::Portrait);
  EXPECT_EQ(Util().InputPosToUIPos({540, 1170}), (engine::Vec2{0, 0}));
  EXPECT_EQ(Util().InputPosToUIPos({1080, 2340}), (engine::Vec2{360, 780}));
  EXPECT_EQ(Util().InputPosToUIPos({-50, 5000}), (engine::Vec2{-360, 780}));
}

TEST_F(UtilManagerDeviceTest, ObjectPositionSumsAncestorsButTheTopmost) {
  engine::GameObject* root = h.scene().CreateObject("Root");
  root->transform().localPosition = {100, 100, 0};
  engine::GameObject* a = h.scene().CreateObject("A", root);
  a->transform().localPosition = {1, 2, 0};
  engine::GameObject* b = h.scene().CreateObject("B", a);
  b->transform().localPosition = {3, 4, 0};
  // (1, 2) + (3, 4) gives (4, 6); the root's (100, 100) is left out, so the root itself answers
  // zero.
  EXPECT_EQ(Util().GetObjectPosition(*b), (engine::Vec3{4, 6, 0}));
  EXPECT_EQ(Util().GetObjectPosition(*root), (engine::Vec3{}));
}

TEST_F(UtilManagerDeviceTest, FindObjectByTag) {
  engine::GameObject* tagged = h.scene().CreateObject("Audio");
  tagged->SetTag("AudioSourceForBGM");
  EXPECT_EQ(Util().FindObject<engine::Transform>("AudioSourceForBGM"), &tagged->transform());
  EXPECT_EQ(Util().FindObject<engine::Transform>("MainCamera"), nullptr);
}

TEST(UtilManagerGuidTest, GuidsAreFreshAndSlashFree) {
  const std::string a = Util().GetNewGuid();
  const std::string b = Util().GetNewGuid();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find('/'), std::string::npos);
  EXPECT_GE(a.size(), 20u);
  // The limit rules out the usual 36-character GUID text, and the check for slashes keeps the
  // result usable as a single path segment.
  EXPECT_LE(a.size(), 24u);
}

}  // namespace
