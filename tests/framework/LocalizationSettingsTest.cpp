/*
 * Checks how the current language is chosen and how the text tables follow it. The base fixture
 * puts an in-memory store and a small language list in the shared places, then each test sets a
 * device language, a saved choice or both, and asks the shared settings for the answer. The later
 * tests add a harness and load string tables, which depend on the language that is current while
 * they load. Store, settings and device override are process-wide, so the tests work on shared
 * state rather than on the fixture's own copy.
 */
#include "framework/text/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/Random.h"
#include "framework/text/TextManager.h"
#include "tests/support/Harness.h"

namespace {

using namespace Quillmark;

// English and Korean supported, English the default, Hindi among the extra languages.
class LocalizationSettingsTest : public ::testing::Test {
 protected:
  // The fresh store comes first, so a test starts with no saved language and only the device
  // language or the default can decide.
  LocalizationSettingsTest() {
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
    settings.m_List = {{SystemLanguage::Korean, false}, {SystemLanguage::English, true}};
    settings.m_UnknownLanguageList = {{UnknownLanguageData::kLANGUAGE::Hindi}};
    LocalizationSettings::SetInstance(settings);
  }
  // The override and the settings outlive the fixture, so both are put back here: the settings by
  // loading the asset again from the resources.
  ~LocalizationSettingsTest() override {
    DeviceLanguage::ResetOverride();
    LocalizationSettings::SetInstance(
        *engine::Resources::Shared().LoadSettings<LocalizationSettings>("LocalizationSettings"));
  }

  static std::string Current() { return LocalizationSettings::Instance().GetCurrentLanguage(); }

  LocalizationSettings settings;
};

TEST_F(LocalizationSettingsTest, TheDeviceLanguageDecidesWhenNothingIsSaved) {
  struct Case {
    SystemLanguage device;
    const char* culture;
    const char* language;
  };
  // Korean is on the list and is taken as it is, while Japanese is not and falls back to the
  // default, English. With an Unknown device language the culture name decides: "Hindi (India)"
  // matches the extra list, and "Yoruba (Nigeria)" or no culture at all ends at the default.
  const Case cases[] = {
      {SystemLanguage::Korean, "Korean (Korea)", "Korean"},
      {SystemLanguage::Japanese, "Japanese (Japan)", "English"},
      {SystemLanguage::Unknown, "Hindi (India)", "Hindi"},
      {SystemLanguage::Unknown, "Yoruba (Nigeria)", "English"},
      {SystemLanguage::Unknown, "", "English"},
  };
  for (const Case& c : cases) {
    DeviceLanguage::Override(c.device, c.culture);
    EXPECT_EQ(Current(), c.language) << c.culture;
  }
  // A table key is the language name in capitals, so "Hindi" looks up "HINDI" in the SCRIPT
  // objects.
  DeviceLanguage::Override(SystemLanguage::Unknown, "Hindi (India)");
  EXPECT_EQ(TextTableKey(Current()), "HINDI");
}

TEST_F(LocalizationSettingsTest, TheSavedChoiceWinsAndIsTakenUnchanged) {
  // Korean is supported and would be the answer without a saved value, so getting English shows
  // that the device was not consulted.
  DeviceLanguage::Override(SystemLanguage::Korean, "Korean (Korea)");
  LocalizationSettings::Instance().SaveData("English");
  EXPECT_EQ(Current(), "English");
  EXPECT_TRUE(LocalizationSettings::Instance().IsCurrentLanguage("English"));
}

TEST_F(LocalizationSettingsTest, SetLanguageSavesOnlyAChange) {
  // English is already current through the device, so setting it writes nothing and the key stays
  // absent.
  DeviceLanguage::Override(SystemLanguage::English, "English (US)");
  LocalizationSettings::Instance().SetLanguage("English");
  EXPECT_FALSE(engine::KeyValueStore::Shared().HasKey(LocalizationSettings::kPREFERENCE_KEY));
  LocalizationSettings::Instance().SetLanguage("Korean");
  EXPECT_EQ(LocalizationSettings::Instance().GetSaveData(), "Korean");
  // The name is on neither list, so it resolves to English. That differs from the current Korean,
  // hence it counts as a change and is saved.
  LocalizationSettings::Instance().SetLanguage("Klingon");
  EXPECT_EQ(LocalizationSettings::Instance().GetSaveData(), "English")
      << "an unsupported name saves the default";
}

TEST_F(LocalizationSettingsTest, NamesAreComparedExactly) {
  // The lower-case name does not match "Korean" and falls back to the default. A name from the
  // extra list is accepted just like a supported one.
  EXPECT_EQ(LocalizationSettings::Instance().CheckLanguage("korean"), "English");
  EXPECT_EQ(LocalizationSettings::Instance().CheckLanguage("Hindi"), "Hindi");
  EXPECT_EQ(LocalizationSettings::Instance().GetDefaultLanguage(), "English");
}

// The text tables read through the settings' current language.
class TextManagerLanguageTest : public LocalizationSettingsTest {
 protected:
  // Built after the base constructor has installed the store and settings, and destroyed before
  // the base destructor restores them.
  test::Harness harness;
};

TEST_F(TextManagerLanguageTest, TheLocalTableHoldsTheSavedLanguageOnly) {
  LocalizationSettings::Instance().SaveData("English");
  TextManager* texts = TextManager::Instance();
  texts->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
  EXPECT_EQ(texts->GetLocalText(1501), "OK");
  // An index without a row answers an empty text, not an error.
  EXPECT_EQ(texts->GetLocalText(424242), "");
  LocalizationSettings::Instance().SaveData("Korean");
  EXPECT_EQ(texts->GetLocalText(1501), "OK") << "a change takes effect only through a reload";
  texts->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
  EXPECT_EQ(texts->GetLocalText(1501), "확인");
}

TEST_F(TextManagerLanguageTest, AMissingTableLeavesTheTableAsTheClearLeftIt) {
  TextManager* texts = TextManager::Instance();
  // The first flag selects the local table; the bundle test below passes false to fill the other
  // one.
  texts->LoadJson(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "kept"}}])", true, true);
  // Without the clear flag a failed load changes nothing. With it, the table is emptied even
  // though no new rows arrive.
  texts->LoadLocalTextFile("Scripts/NO_SUCH_TABLE", false);
  EXPECT_EQ(texts->GetLocalText(1), "kept");
  texts->LoadLocalTextFile("Scripts/NO_SUCH_TABLE", true);
  EXPECT_EQ(texts->GetLocalText(1), "");
}

TEST_F(TextManagerLanguageTest, TheBundleTableFromTextAlwaysStartsEmptyAndBundlesAnswerNone) {
  TextManager* texts = TextManager::Instance();
  texts->LoadJson(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "old"}}])", false, true);
  // This overload takes the JSON itself and has no clear flag: row 1 is gone afterwards although
  // nobody asked for a clear.
  texts->LoadBundleTextFile(R"([{"INDEX": 2, "SCRIPT": {"ENGLISH": "new"}}])");
  EXPECT_EQ(texts->GetBundleText(1), "");
  EXPECT_EQ(texts->GetBundleText(2), "new");
  texts->LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json", true);
  EXPECT_EQ(texts->GetBundleText(2), "") << "no server bundles: cleared, nothing loaded";
}

TEST_F(TextManagerLanguageTest, RandomTextsComeFromTheWholeRangeAndNoFurther) {
  TextManager* texts = TextManager::Instance();
  // Rows 3 to 5 are asked for, and row 6 exists so that a draw past the upper end would show up as
  // "six".
  texts->LoadJson(R"([{"INDEX": 3, "SCRIPT": {"ENGLISH": "three"}},
                      {"INDEX": 4, "SCRIPT": {"ENGLISH": "four"}},
                      {"INDEX": 5, "SCRIPT": {"ENGLISH": "five"}},
                      {"INDEX": 6, "SCRIPT": {"ENGLISH": "six"}}])",
                  true, true);
  // The fixed seed makes the draws repeatable. With 200 draws over three rows, a missing row
  // points to a wrong range, not to bad luck.
  engine::Random::Shared().Seed(7);
  std::set<std::string> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(texts->GetRandomLocalText(3, 5));
  EXPECT_EQ(drawn, (std::set<std::string>{"three", "four", "five"}));
}

}  // namespace
