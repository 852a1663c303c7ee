/*
 * Applies JSON merge patches to small documents and compares the dumped results. A table of cases
 * drives one parameterized test, which parses the target, patches it in place and checks it
 * against the expected text. A separate test applies one patch twice, because a packet that is
 * sent again must not change the document further.
 */
#include "server/MergePatch.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// The three JSON texts are parsed by the test. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct PatchCase {
  const char* name;
  const char* target;
  const char* patch;
  const char* expected;
};

class MergePatchTest : public ::testing::TestWithParam<PatchCase> {};

TEST_P(MergePatchTest, GivesTheExpectedDocument) {
  Json target = Json::parse(GetParam().target);
  ApplyMergePatch(target, Json::parse(GetParam().patch));
  // Dumped text compares member order too.
  EXPECT_EQ(target.dump(), Json::parse(GetParam().expected).dump());
}

// Objects merge member by member: the null for C removes only C, and D stays beside it. Arrays are
// replaced whole, so [1,2,3] patched with [4] gives [4]. An existing member keeps its place and a
// new one goes last, hence B, A, C. An object that replaces the scalar 5 must not bring its null X
// into the document.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergePatchTest,
    ::testing::Values(PatchCase{"NullDeletesAtDepth", R"({"A":{"B":{"C":1,"D":2}},"E":3})",
                                R"({"A":{"B":{"C":null}},"E":null})", R"({"A":{"B":{"D":2}}})"},
                      PatchCase{"PartialEntryKeepsOtherMembers",
                                R"({"SCHEDULE":{"5":{"INDEX":5,"GROUP_CODE":2,"COUNT":3}}})",
                                R"({"SCHEDULE":{"5":{"INDEX":5,"COUNT":6}}})",
                                R"({"SCHEDULE":{"5":{"INDEX":5,"GROUP_CODE":2,"COUNT":6}}})"},
                      PatchCase{"ArraysAndScalarsReplace", R"({"L":[1,2,3],"S":"a","O":{"X":1}})",
                                R"({"L":[4],"S":7,"O":[1]})", R"({"L":[4],"S":7,"O":[1]})"},
                      PatchCase{"NewMembersAppendAndOrderStays", R"({"B":1,"A":2})",
                                R"({"C":3,"A":4})", R"({"B":1,"A":4,"C":3})"},
                      PatchCase{"ObjectOverScalarDropsItsNulls", R"({"A":5})",
                                R"({"A":{"X":null,"Y":1}})", R"({"A":{"Y":1}})"},
                      PatchCase{"NullForMissingMemberChangesNothing", R"({"A":1})", R"({"Z":null})",
                                R"({"A":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first pass sets QTY to 9, keeps DT, adds 102 and empties STORY. The second finds nothing
// left to change, since deleting the missing entry 3 does nothing.
TEST(MergePatchRepeatTest, ApplyingTheSamePatchTwiceChangesNothingMore) {
  Json document = Json::parse(R"({"ITEM":{"101":{"QTY":5,"DT":1}},"STORY":{"3":{"INDEX":3}}})");
  const Json patch =
      Json::parse(R"({"ITEM":{"101":{"QTY":9},"102":{"QTY":1}},"STORY":{"3":null}})");
  ApplyMergePatch(document, patch);
  const Json once = document;
  ApplyMergePatch(document, patch);
  EXPECT_EQ(document.dump(), once.dump());
}

}  // namespace
}  // namespace server
