/*
 * Tests the enumeration macros and the helpers that map members to names, numbers and members of
 * other enumerations. The sample types cover default numbering, explicit values with gaps and a
 * negative, enumerations nested in a class, and a long list. A value can be formed from a number
 * that no member has, and the tests fix what the helpers answer for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/Enum.h"

namespace sample {

// Numbered from 0 in order, so TOAST is 2 here but 0 in kOTHER. The conversion test depends on
// that difference.
QM_ENUM(kSOUND, int32_t, BUTTON_CONFIRM, BUTTON_CANCEL, TOAST)
QM_ENUM_VALUES(kLOGIN_TYPE, int32_t, (None, 0), (Guest, 1), (Google, 2), (Apple, 6), (Minus, -3))
QM_ENUM(kOTHER, int32_t, TOAST, UpdateUI, BUTTON_CONFIRM)

class Screen {
 public:
  // UpdateUI is 0 here and 1 in kOTHER, again so that converting by number would give a wrong
  // result.
  QM_CLASS_ENUM(kNOTIFY, int32_t, UpdateUI, UpdateMail)
  QM_CLASS_ENUM_VALUES(kSTATE, int64_t, (Idle, 10), (Busy, 20))
};

// 130 members, to prove long sound and tutorial lists fit.
QM_ENUM(kLONG, int32_t, M000, M001, M002, M003, M004, M005, M006, M007, M008, M009, M010, M011,
        M012, M013, M014, M015, M016, M017, M018, M019, M020, M021, M022, M023, M024, M025, M026,
        M027, M028, M029, M030, M031, M032, M033, M034, M035, M036, M037, M038, M039, M040, M041,
        M042, M043, M044, M045, M046, M047, M048, M049, M050, M051, M052, M053, M054, M055, M056,
        M057, M058, M059, M060, M061, M062, M063, M064, M065, M066, M067, M068, M069, M070, M071,
        M072, M073, M074, M075, M076, M077, M078, M079, M080, M081, M082, M083, M084, M085, M086,
        M087, M088, M089, M090, M091, M092, M093, M094, M095, M096, M097, M098, M099, M100, M101,
        M102, M103, M104, M105, M106, M107, M108, M109, M110, M111, M112, M113, M114, M115, M116,
        M117, M118, M119, M120, M121, M122, M123, M124, M125, M126, M127, M128, M129)

}  // namespace sample

namespace {

using sample::kLOGIN_TYPE;
using sample::kSOUND;
using sample::Screen;

TEST(EnumTest, NamesAndValuesFollowDeclaration) {
  EXPECT_EQ(static_cast<int>(kSOUND::BUTTON_CONFIRM), 0);
  EXPECT_EQ(static_cast<int>(kSOUND::TOAST), 2);
  EXPECT_EQ(engine::EnumName(kSOUND::BUTTON_CANCEL), "BUTTON_CANCEL");
  EXPECT_EQ(static_cast<int>(kLOGIN_TYPE::Apple), 6);
  EXPECT_EQ(engine::EnumName(kLOGIN_TYPE::Minus), "Minus");
  // 5 lies in the gap between Google (2) and Apple (6): the value can be formed, but its name is
  // empty.
  EXPECT_EQ(engine::EnumName(engine::EnumFromInt<kLOGIN_TYPE>(5)), "");
  std::vector<kLOGIN_TYPE> values(engine::EnumValues<kLOGIN_TYPE>().begin(),
                                  engine::EnumValues<kLOGIN_TYPE>().end());
  // The order is that of declaration, not of value: Minus is -3 and still comes last.
  EXPECT_EQ(values,
            (std::vector<kLOGIN_TYPE>{kLOGIN_TYPE::None, kLOGIN_TYPE::Guest, kLOGIN_TYPE::Google,
                                      kLOGIN_TYPE::Apple, kLOGIN_TYPE::Minus}));
}

TEST(EnumTest, NestedEnumerationsWork) {
  EXPECT_EQ(engine::EnumName(Screen::kNOTIFY::UpdateMail), "UpdateMail");
  EXPECT_EQ(engine::EnumName(Screen::kSTATE::Busy), "Busy");
  EXPECT_EQ(engine::EnumParse<Screen::kSTATE>("Idle"), Screen::kSTATE::Idle);
  EXPECT_TRUE(engine::EnumIsDefined<Screen::kSTATE>(20));
  // 1 is the position of Busy, not its value. With explicit values, 10 and 20 are what counts as
  // defined.
  EXPECT_FALSE(engine::EnumIsDefined<Screen::kSTATE>(1));
}

TEST(EnumTest, ParseTakesExactNamesAndNumbers) {
  struct Case {
    std::string text;
    std::optional<kLOGIN_TYPE> expected;
  };
  // Names must match in case and without stray spaces. A whole number is taken as a value even
  // when no member has it, so 42 parses although it is not defined, and a caller that needs a real
  // member must check that separately. 4x fails for its trailing letter, and 99999999999 because
  // it is above the int32_t maximum of 2147483647.
  const Case cases[] = {
      {"Google", kLOGIN_TYPE::Google},
      {"google", std::nullopt},
      {"Google ", std::nullopt},
      {"", std::nullopt},
      {"6", kLOGIN_TYPE::Apple},
      {"-3", kLOGIN_TYPE::Minus},
      {"42", engine::EnumFromInt<kLOGIN_TYPE>(42)},
      {"4x", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::EnumParse<kLOGIN_TYPE>(c.text), c.expected) << c.text;
  }
}

TEST(EnumTest, IsDefinedByValue) {
  EXPECT_TRUE(engine::EnumIsDefined<kLOGIN_TYPE>(-3));
  EXPECT_FALSE(engine::EnumIsDefined<kLOGIN_TYPE>(3));
  EXPECT_TRUE(engine::EnumIsDefined(kLOGIN_TYPE::Google));
  EXPECT_FALSE(engine::EnumIsDefined(engine::EnumFromInt<kLOGIN_TYPE>(4)));
}

TEST(EnumTest, ConvertGoesByMemberNameNotNumber) {
  using sample::kOTHER;
  // By number this would go wrong: TOAST is 2 in kSOUND, and 2 in kOTHER is BUTTON_CONFIRM.
  EXPECT_EQ(engine::EnumConvert<kOTHER>(kSOUND::TOAST), kOTHER::TOAST);
  EXPECT_EQ(engine::EnumConvert<kOTHER>(kSOUND::BUTTON_CONFIRM), kOTHER::BUTTON_CONFIRM);
  // kOTHER has a member numbered 1, as BUTTON_CANCEL is, but none of that name, so there is no
  // result.
  EXPECT_EQ(engine::EnumConvert<kOTHER>(kSOUND::BUTTON_CANCEL), std::nullopt);
  EXPECT_EQ(engine::EnumConvert<Screen::kNOTIFY>(kOTHER::UpdateUI), Screen::kNOTIFY::UpdateUI);
  // 77 belongs to no member, so there is no name to convert by.
  EXPECT_EQ(engine::EnumConvert<kOTHER>(engine::EnumFromInt<kSOUND>(77)), std::nullopt);
}

TEST(EnumTest, LongEnumerationsKeepEveryMember) {
  using sample::kLONG;
  // The count and the members near the end are checked because a list cut short or misnumbered
  // would show there.
  ASSERT_EQ(engine::EnumValues<kLONG>().size(), 130u);
  EXPECT_EQ(engine::EnumName(kLONG::M129), "M129");
  EXPECT_EQ(static_cast<int>(kLONG::M129), 129);
  EXPECT_EQ(engine::EnumParse<kLONG>("M120"), kLONG::M120);
}

}  // namespace
