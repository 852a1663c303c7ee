/*
 * Checks how the device language is read from the locale variables, and that an override replaces
 * it. The fixture starts with the locale variables cleared and drops the override afterwards,
 * since both belong to the whole process.
 */
#include "framework/text/SystemLanguage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

using Quillmark::DeviceLanguage;
using Quillmark::SystemLanguage;

// Sets the locale variables for one test and puts them back after it.
class DeviceLanguageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // An unset LANG differs from an empty one, so the flag decides between restoring the text and
    // removing the variable.
    if (m_HadLang) {
      setenv("LANG", m_Lang.c_str(), 1);
    } else {
      unsetenv("LANG");
    }
    DeviceLanguage::ResetOverride();
  }
  void SetUp() override {
    const char* lang = getenv("LANG");
    m_HadLang = lang != nullptr;
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    if (lang) m_Lang = lang;
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
  }

 private:
  bool m_HadLang = false;
  std::string m_Lang;
};

TEST_F(DeviceLanguageTest, ReadsTheLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
    const char* culture;
  };
  // Language and culture name are separate answers: Hindi has no language value of its own but
  // still gives a culture name, while the Chinese locales give a language and an empty name.
  const Case cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean, "Korean (KR)"},
      {"en_US.UTF-8", SystemLanguage::English, "English (US)"},
      {"hi_IN", SystemLanguage::Unknown, "Hindi (IN)"},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, ""},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, ""},
      {"C", SystemLanguage::Unknown, ""},
  };
  for (const Case& c : cases) {
    // The variable changes between cases without any reset, so the locale must be read anew on
    // each call.
    setenv("LANG", c.locale, 1);
    EXPECT_EQ(DeviceLanguage::Current(), c.language) << c.locale;
    EXPECT_EQ(DeviceLanguage::CultureEnglishName(), c.culture) << c.locale;
  }
}

TEST_F(DeviceLanguageTest, LcAllWinsOverLang) {
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
}

TEST_F(DeviceLanguageTest, OverrideReplacesTheLocale) {
  setenv("LANG", "en_US.UTF-8", 1);
  DeviceLanguage::Override(SystemLanguage::Unknown, "Hindi (India)");
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Unknown);
  EXPECT_EQ(DeviceLanguage::CultureEnglishName(), "Hindi (India)");
}

}  // namespace
