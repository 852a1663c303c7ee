/*
 * Covers saving and loading records and plain values in the key-value store, as JSON or as Base64
 * text, plus the encoder on its own. A record is turned into JSON, optionally encoded, and stored
 * under its class name; loading runs the same steps backwards and falls back to the record's
 * defaults when one fails. The mode is not detected from the stored text, so tests pass the same
 * mode to both calls.
 */
#include <gtest/gtest.h>

#include "framework/resources/EncryptManager.h"
#include "framework/resources/PreferenceManager.h"
#include "tests/framework/FrameworkFixture.h"

using Quillmark::EncryptManager;
using Quillmark::PreferenceManager;
using kTYPE = Quillmark::EncryptManager::kTYPE;

// The initial values double as the defaults for a first start or unreadable data.
struct ConfigData {
  float BGM_VOLUMN = 1;
  float SFX_VOLUMN = 1;
  int32_t LOGIN_TYPE = 0;
  QM_RECORD(ConfigData, BGM_VOLUMN, SFX_VOLUMN, LOGIN_TYPE)
};

namespace Quillmark::test_records {
// Lives in a namespace to show that only the last part of the type name becomes the key.
struct NamespacedData {
  int32_t VALUE = 3;
  QM_RECORD(NamespacedData, VALUE)
};
}  // namespace Quillmark::test_records

// The enumerator names, not their numbers, are used as store keys.
QM_ENUM(kPreferenceKey, int32_t, PlayTime, Quillmark_Localization)

namespace {

class PreferenceManagerTest : public test::FrameworkTest {
 protected:
  PreferenceManager* prefs = PreferenceManager::Instance();
};

TEST(EncryptManagerTest, Base64RoundTripsAndRejectsWhatIsNotBase64) {
  const EncryptManager* crypt = EncryptManager::Instance();
  struct Case {
    const char* text;
    const char* encoded;
  };
  // The inputs cover each padding case: one byte gives two signs, two bytes give one, three give
  // none. The Korean text is six UTF-8 bytes and so fills eight characters without padding.
  for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                 Case{"{\"A\":1}", "eyJBIjoxfQ=="}, Case{"한글", "7ZWc6riA"}}) {
    EXPECT_EQ(crypt->EncryptBase64(c.text), c.encoded);
    EXPECT_EQ(crypt->DecryptBase64(c.encoded), c.text);
  }
  // In turn: a length that is no multiple of four, too much padding, padding in the middle, and
  // two texts with characters outside the alphabet. The answer is nullopt, which callers can tell
  // from an empty decoded text.
  for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "{}"}) {
    EXPECT_EQ(crypt->DecryptBase64(bad), std::nullopt) << bad;
  }
}

TEST_F(PreferenceManagerTest, FirstStartGivesDefaultsInEveryMode) {
  for (kTYPE mode : {kTYPE::None, kTYPE::Base64}) {
    const ConfigData config = prefs->Load<ConfigData>(mode);
    EXPECT_EQ(config.BGM_VOLUMN, 1);
    EXPECT_EQ(config.LOGIN_TYPE, 0);
    // The text form answers an empty JSON object for a missing key, which still parses. The check
    // after the loop shows that loading stores nothing.
    EXPECT_EQ(prefs->Load("ConfigData", mode), "{}");
  }
  EXPECT_FALSE(prefs->HasKey<ConfigData>());
}

TEST_F(PreferenceManagerTest, RecordsAreStoredUnderTheirSimpleClassName) {
  ConfigData config;
  config.BGM_VOLUMN = 0.5f;
  config.LOGIN_TYPE = 2;
  prefs->Save(config);
  EXPECT_TRUE(prefs->HasKey<ConfigData>());
  // Fields appear in the order given to QM_RECORD. The value 0.5 is exact in binary, so its text
  // is predictable.
  EXPECT_EQ(engine::KeyValueStore::Shared().GetString("ConfigData"),
            R"({"BGM_VOLUMN":0.5,"SFX_VOLUMN":1.0,"LOGIN_TYPE":2})");
  EXPECT_EQ(prefs->Load<ConfigData>().LOGIN_TYPE, 2);

  prefs->Save(Quillmark::test_records::NamespacedData{7});
  EXPECT_TRUE(prefs->HasKey("NamespacedData"));
  EXPECT_EQ(prefs->Load<Quillmark::test_records::NamespacedData>().VALUE, 7);
}

TEST_F(PreferenceManagerTest, Base64ModeStoresTheEncodedJson) {
  ConfigData config;
  config.SFX_VOLUMN = 0.25f;
  prefs->Save(config, kTYPE::Base64);
  const std::string stored = engine::KeyValueStore::Shared().GetString("ConfigData");
  EXPECT_EQ(EncryptManager::Instance()->DecryptBase64(stored), engine::DumpJson(config.ToJson()));
  EXPECT_EQ(prefs->Load<ConfigData>(kTYPE::Base64).SFX_VOLUMN, 0.25f);
}

TEST_F(PreferenceManagerTest, CorruptStoredTextGivesDefaultsInsteadOfFailing) {
  // The text fits neither mode: decoding fails in one and parsing in the other, and both end at
  // the defaults.
  engine::KeyValueStore::Shared().SetString("ConfigData", "not base64 or json!");
  EXPECT_EQ(prefs->Load<ConfigData>(kTYPE::Base64).BGM_VOLUMN, 1);
  EXPECT_EQ(prefs->Load<ConfigData>(kTYPE::None).BGM_VOLUMN, 1);
}

TEST_F(PreferenceManagerTest, PlainValuesByTextOrEnumerationKey) {
  prefs->SaveInt(kPreferenceKey::PlayTime, 42);
  // Saved by enumerator and read by plain text, which works because both lead to the same key.
  EXPECT_EQ(prefs->LoadInt("PlayTime"), 42);
  EXPECT_EQ(prefs->LoadInt("Missing", -1), -1);
  prefs->SaveString(kPreferenceKey::Quillmark_Localization, "Korean");
  EXPECT_EQ(prefs->LoadString("Quillmark_Localization"), "Korean");
  EXPECT_TRUE(prefs->HasKey(kPreferenceKey::Quillmark_Localization));
  // This replaces the number stored above under the same key.
  prefs->Save(kPreferenceKey::PlayTime, R"({"A":1})", kTYPE::Base64);
  EXPECT_EQ(prefs->Load(kPreferenceKey::PlayTime, kTYPE::Base64), R"({"A":1})");
}

}  // namespace
