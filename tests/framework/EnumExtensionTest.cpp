/*
 * Checks conversions between enums by member name, from integers and from texts, and the bit
 * operations on flag enums. The enums are declared with a macro that lists each member with its
 * number, which is what lets a name be looked up at run time. A conversion that finds no member
 * gives an empty optional.
 */
#include <gtest/gtest.h>

#include "framework/core/EnumExtension.h"
#include "framework/core/FlagExtension.h"

using Quillmark::EnumExtension;
using Quillmark::FlagExtension;

// Shares two names with the next enum under other numbers: UpdateUI is 7 here and 2 there, so
// converting by number would fail the tests.
QM_ENUM_VALUES(kBarNotify, int32_t, (UpdateUI, 7), (UpdateMail, 3))
QM_ENUM_VALUES(kScreenNotify, int32_t, (ActiveLobby, 0), (UpdateMail, 1), (UpdateUI, 2))
QM_ENUM_VALUES(kFlags, int32_t, (None, 0), (A, 1), (B, 2), (C, 4))

namespace {

TEST(EnumExtensionTest, ParseConvertsByMemberNameWhateverTheNumbers) {
  EXPECT_EQ(EnumExtension::Parse<kScreenNotify>(kBarNotify::UpdateUI), kScreenNotify::UpdateUI);
  EXPECT_EQ(EnumExtension::Parse<kScreenNotify>(kBarNotify::UpdateMail), kScreenNotify::UpdateMail);
  EXPECT_EQ(EnumExtension::Parse<kBarNotify>(kScreenNotify::ActiveLobby), std::nullopt);
  // An EnumMessage can hold the value without its enum type in the signature, and the member name
  // still leads to the target.
  const Quillmark::EnumMessage message = kBarNotify::UpdateUI;
  EXPECT_EQ(EnumExtension::Parse<kScreenNotify>(message), kScreenNotify::UpdateUI);
}

TEST(EnumExtensionTest, ParseFromIntegersAndTexts) {
  EXPECT_EQ(EnumExtension::Parse<kBarNotify>(int64_t{3}), kBarNotify::UpdateMail);
  EXPECT_EQ(EnumExtension::Parse<kBarNotify>(std::string_view("UpdateUI")), kBarNotify::UpdateUI);
  // Digits are read as the member's number, while names must match in case.
  EXPECT_EQ(EnumExtension::Parse<kBarNotify>(std::string_view("7")), kBarNotify::UpdateUI);
  EXPECT_EQ(EnumExtension::Parse<kBarNotify>(std::string_view("updateui")), std::nullopt);
  EXPECT_TRUE(EnumExtension::IsDefined<kBarNotify>(int64_t{7}));
  EXPECT_FALSE(EnumExtension::IsDefined<kBarNotify>(int64_t{0}));
  EXPECT_FALSE(EnumExtension::IsDefined(static_cast<kBarNotify>(5)));
}

TEST(FlagExtensionTest, BitOperations) {
  const kFlags ab = FlagExtension::Add(kFlags::A, kFlags::B);
  EXPECT_EQ(static_cast<int>(ab), 3);
  EXPECT_TRUE(FlagExtension::Has(ab, kFlags::B));
  EXPECT_TRUE(FlagExtension::Has(ab, FlagExtension::Add(kFlags::A, kFlags::B)));
  EXPECT_TRUE(FlagExtension::Missing(ab, kFlags::C));
  EXPECT_EQ(FlagExtension::Remove(ab, kFlags::A), kFlags::B);
  // Flips the given bits: 3 with 6 gives 5, so B goes out, C comes in and A stays.
  EXPECT_EQ(FlagExtension::Inversion(ab, FlagExtension::Add(kFlags::B, kFlags::C)),
            FlagExtension::Add(kFlags::A, kFlags::C));
}

}  // namespace
