/*
 * Describes how records declared with QM_RECORD are read from JSON, overlaid with more JSON and
 * written back. A record starts from its initial member values, and reading replaces just those
 * members that are present and usable; an unusable value costs one warning, not a failure. The
 * fixture captures those warnings, so tests check both the resulting values and how many
 * complaints were made. SampleData covers the supported member kinds, and comparing ToJson results
 * stands for comparing whole records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Json;

// The numbers have gaps on purpose for the tests: an enum travels as its number, so Tool must be
// written as 7 and not as its position 2.
QM_ENUM_VALUES(kKIND, int32_t, (None, 0), (Food, 3), (Tool, 7))

struct RewardData {
  // The initial values differ from zero, so a member that fell back to its default can be told
  // from one that was merely zeroed.
  int32_t ITEM_CODE = -1;
  int32_t COUNT = 1;
  QM_RECORD(RewardData, ITEM_CODE, COUNT)
};

struct SampleData {
  // A new member must also be added to the list in QM_RECORD and to the expected keys in
  // ToJsonWritesEveryFieldInDeclaredOrder.
  bool OPEN = true;
  int32_t CODE = -1;
  int64_t ACTIVE_DT = 5;
  uint32_t FLAGS = 2;
  float RATE = 0.5f;
  double RATIO = 1.25;
  std::string NAME = "none";
  kKIND KIND = kKIND::Food;
  RewardData REWARD;
  std::vector<int32_t> CODES{1, 2};
  std::vector<RewardData> REWARDS;
  std::map<std::string, int32_t> COUNTS;
  std::map<int64_t, std::string> LABELS;
  Json EXTRA;
  QM_RECORD(SampleData, OPEN, CODE, ACTIVE_DT, FLAGS, RATE, RATIO, NAME, KIND, REWARD, CODES,
            REWARDS, COUNTS, LABELS, EXTRA)
};

// Catches the warnings a reader logs.
class RecordTest : public ::testing::Test {
 protected:
  test::LogCapture m_Log;
  std::vector<std::string>& logged = m_Log.Messages();
};

// Parses literal text and reads it over a fresh record, so members left out of the text show their
// initial values.
SampleData Read(const char* text) {
  return SampleData::FromJson(Json::parse(text));
}

TEST_F(RecordTest, MissingMembersKeepInitialValues) {
  SampleData data = Read(R"({"CODE": 7})");
  EXPECT_EQ(data.CODE, 7);
  EXPECT_TRUE(data.OPEN);
  EXPECT_EQ(data.NAME, "none");
  EXPECT_EQ(data.CODES, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(data.REWARD.ITEM_CODE, -1);
  EXPECT_TRUE(logged.empty());
}

TEST_F(RecordTest, WrongTypesReadAsAbsent) {
  // Some values have the right type but do not fit: 3000000000 is above the int32_t limit of
  // 2147483647, -1 is below the unsigned range and 1e300 is beyond int64_t. "1.5.2" starts like a
  // number but is not one as a whole.
  const char* cases[] = {
      R"({"OPEN": 1})",          R"({"CODE": "abc"})",   R"({"CODE": true})",
      R"({"CODE": 3000000000})", R"({"FLAGS": -1})",     R"({"RATE": "fast"})",
      R"({"NAME": 12})",         R"({"KIND": "Food"})",  R"({"REWARD": [1]})",
      R"({"CODES": {"a": 1}})",  R"({"CODES": "1,2"})",  R"({"COUNTS": [1]})",
      R"({"ACTIVE_DT": 1e300})", R"({"CODE": "1.5.2"})",
  };
  const SampleData defaults;
  for (const char* text : cases) {
    logged.clear();
    SampleData data = Read(text);
    // Each case holds one bad member, so the whole record must equal the defaults and exactly one
    // warning must appear.
    EXPECT_EQ(data.ToJson(), defaults.ToJson()) << text;
    EXPECT_EQ(logged.size(), 1u) << text;
  }
}

TEST_F(RecordTest, NumbersAreReadLeniently) {
  // Numbers may arrive as text. 4294967295 is the top of uint32_t, and "7" works for an enum
  // although its name, "Food", is refused in the test above.
  SampleData data = Read(R"({"CODE": "42", "ACTIVE_DT": "1700000000000", "RATE": "2.5",
      "RATIO": 3, "FLAGS": "4294967295", "KIND": "7"})");
  EXPECT_EQ(data.CODE, 42);
  EXPECT_EQ(data.ACTIVE_DT, 1700000000000);
  EXPECT_FLOAT_EQ(data.RATE, 2.5f);
  EXPECT_DOUBLE_EQ(data.RATIO, 3.0);
  EXPECT_EQ(data.FLAGS, 4294967295u);
  EXPECT_EQ(data.KIND, kKIND::Tool);

  struct Truncation {
    const char* json;
    int32_t code;
  };
  // Fractions are cut towards zero, not rounded down: -2.9 gives -2, not -3.
  const Truncation truncations[] = {
      {R"({"CODE": 2.9})", 2}, {R"({"CODE": -2.9})", -2}, {R"({"CODE": "2.5"})", 2}};
  for (const Truncation& t : truncations) EXPECT_EQ(Read(t.json).CODE, t.code) << t.json;
}

TEST_F(RecordTest, SixtyFourBitIntegersKeepTheirValue) {
  // The third value is 2^53 + 1; passing through a double would turn it into 9007199254740992.
  const int64_t values[] = {std::numeric_limits<int64_t>::max(),
                            std::numeric_limits<int64_t>::min(),
                            9007199254740993};  // not representable as a double
  for (int64_t value : values) {
    SampleData written;
    written.ACTIVE_DT = value;
    // Dumping and parsing again covers the text form as well as the in-memory value.
    Json json = Json::parse(written.ToJson().dump());
    EXPECT_EQ(SampleData::FromJson(json).ACTIVE_DT, value);
    Json asText = {{"ACTIVE_DT", std::to_string(value)}};
    EXPECT_EQ(SampleData::FromJson(asText).ACTIVE_DT, value);
  }
  // The value does not fit, so ACTIVE_DT keeps its initial 5.
  EXPECT_EQ(Read(R"({"ACTIVE_DT": 9223372036854775808})").ACTIVE_DT, 5);  // one past the top
}

TEST_F(RecordTest, NullGivesTheDefaultValue) {
  SampleData data = Read(R"({"CODE": 9, "NAME": "x", "CODES": [5], "REWARD": {"COUNT": 4}})");
  // Null differs from an absent member: it puts back the declared initial value, so CODE goes from
  // 9 to -1 and not to 0. It is an accepted value and logs nothing.
  data.Overlay(Json::parse(R"({"CODE": null, "NAME": null, "CODES": null, "REWARD": null})"));
  EXPECT_EQ(data.CODE, -1);
  EXPECT_EQ(data.NAME, "none");
  EXPECT_EQ(data.CODES, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(data.REWARD.COUNT, 1);
  EXPECT_EQ(Read(R"({"CODE": null})").CODE, -1);
  EXPECT_TRUE(logged.empty());
}

TEST_F(RecordTest, OverlayChangesOnlyPresentMembers) {
  SampleData data = Read(R"({"CODE": 3, "NAME": "kept", "REWARD": {"ITEM_CODE": 10, "COUNT": 2}})");
  // A nested record is merged, not replaced: COUNT goes from 2 to 5 while ITEM_CODE stays 10. The
  // unknown member is ignored.
  data.Overlay(Json::parse(R"({"CODE": 4, "REWARD": {"COUNT": 5}, "UNKNOWN": 1})"));
  EXPECT_EQ(data.CODE, 4);
  EXPECT_EQ(data.NAME, "kept");
  EXPECT_EQ(data.REWARD.ITEM_CODE, 10);
  EXPECT_EQ(data.REWARD.COUNT, 5);
  data.Overlay(Json::parse("[1, 2]"));  // not an object: nothing changes
  EXPECT_EQ(data.CODE, 4);
}

TEST_F(RecordTest, ContainersSkipBadElements) {
  // A bad element is dropped alone and the rest of its container is kept. The six warnings are "x"
  // and null in CODES, 7 in REWARDS, "no" in COUNTS, and in LABELS the key "x" and the value 4.
  // Here null counts as a bad element, unlike a null member.
  SampleData data = Read(R"({"CODES": [1, "2", "x", null, 3.7],
      "REWARDS": [{"ITEM_CODE": 5}, 7, {"COUNT": 3}],
      "COUNTS": {"a": 1, "b": "no", "c": "3"},
      "LABELS": {"10": "ten", "-2": "minus", "x": "bad", "3": 4}})");
  EXPECT_EQ(data.CODES, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(data.REWARDS.size(), 2u);
  EXPECT_EQ(data.REWARDS[0].ITEM_CODE, 5);
  EXPECT_EQ(data.REWARDS[0].COUNT, 1);
  EXPECT_EQ(data.REWARDS[1].ITEM_CODE, -1);
  EXPECT_EQ(data.REWARDS[1].COUNT, 3);
  EXPECT_EQ(data.COUNTS, (std::map<std::string, int32_t>{{"a", 1}, {"c", 3}}));
  EXPECT_EQ(data.LABELS, (std::map<int64_t, std::string>{{-2, "minus"}, {10, "ten"}}));
  EXPECT_EQ(logged.size(), 6u);
}

TEST_F(RecordTest, ToJsonWritesEveryFieldInDeclaredOrder) {
  SampleData data;
  data.KIND = kKIND::Tool;
  data.LABELS = {{7, "seven"}};
  data.REWARDS = {RewardData{3, 4}};
  data.EXTRA = Json::parse(R"({"z": 1, "a": [true]})");
  Json json = data.ToJson();
  std::vector<std::string> keys;
  // Declared order can be checked because Json keeps its members in the order they were inserted.
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"OPEN", "CODE", "ACTIVE_DT", "FLAGS", "RATE", "RATIO",
                                            "NAME", "KIND", "REWARD", "CODES", "REWARDS", "COUNTS",
                                            "LABELS", "EXTRA"}));
  EXPECT_EQ(json["KIND"], 7);
  EXPECT_EQ(engine::DumpJson(json["REWARDS"]), R"([{"ITEM_CODE":3,"COUNT":4}])");
  // JSON keys are text, so the integer key 7 is written as "7".
  EXPECT_EQ(engine::DumpJson(json["LABELS"]), R"({"7":"seven"})");
  EXPECT_EQ(engine::DumpJson(json["EXTRA"]), R"({"z":1,"a":[true]})");
  SampleData back = SampleData::FromJson(json);
  EXPECT_EQ(back.ToJson(), json);
}

TEST_F(RecordTest, RecordArraysSkipRowsThatAreNotObjects) {
  // The 2 and the null are skipped with a warning each, while the empty object is a valid row made
  // of defaults.
  auto rows = engine::RecordArrayFromText<RewardData>(R"([{"ITEM_CODE": 1}, 2, null, {}])");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ITEM_CODE, 1);
  EXPECT_EQ(rows[1].ITEM_CODE, -1);
  EXPECT_EQ(logged.size(), 2u);
  // Text that does not parse and JSON that is not an array both give an empty list.
  EXPECT_TRUE(engine::RecordArrayFromText<RewardData>("[{").empty());
  EXPECT_TRUE(engine::RecordArray<RewardData>(Json::object()).empty());
}

TEST_F(RecordTest, JsonTextHelpersNeverThrow) {
  EXPECT_FALSE(engine::ParseJson("{\"a\": ").has_value());
  EXPECT_FALSE(engine::ParseJson("").has_value());
  EXPECT_EQ(engine::ParseJson(R"({"b":1,"a":2})")->begin().key(), "b");
  // These bytes are not valid UTF-8, which a strict dump would answer with an exception.
  Json bad = std::string("\xff\xfe");
  EXPECT_NO_THROW(engine::DumpJson(bad));
}

// A record with 64 fields: the field list macro must take them all.
struct WideData {
  int32_t F00 = 0, F01 = 0, F02 = 0, F03 = 0, F04 = 0, F05 = 0, F06 = 0, F07 = 0, F08 = 0, F09 = 0,
          F10 = 0, F11 = 0, F12 = 0, F13 = 0, F14 = 0, F15 = 0, F16 = 0, F17 = 0, F18 = 0, F19 = 0,
          F20 = 0, F21 = 0, F22 = 0, F23 = 0, F24 = 0, F25 = 0, F26 = 0, F27 = 0, F28 = 0, F29 = 0,
          F30 = 0, F31 = 0, F32 = 0, F33 = 0, F34 = 0, F35 = 0, F36 = 0, F37 = 0, F38 = 0, F39 = 0,
          F40 = 0, F41 = 0, F42 = 0, F43 = 0, F44 = 0, F45 = 0, F46 = 0, F47 = 0, F48 = 0, F49 = 0,
          F50 = 0, F51 = 0, F52 = 0, F53 = 0, F54 = 0, F55 = 0, F56 = 0, F57 = 0, F58 = 0, F59 = 0,
          F60 = 0, F61 = 0, F62 = 0, F63 = 0;
  QM_RECORD(WideData, F00, F01, F02, F03, F04, F05, F06, F07, F08, F09, F10, F11, F12, F13, F14,
            F15, F16, F17, F18, F19, F20, F21, F22, F23, F24, F25, F26, F27, F28, F29, F30, F31,
            F32, F33, F34, F35, F36, F37, F38, F39, F40, F41, F42, F43, F44, F45, F46, F47, F48,
            F49, F50, F51, F52, F53, F54, F55, F56, F57, F58, F59, F60, F61, F62, F63)
};

TEST_F(RecordTest, WideRecordsKeepEveryField) {
  // The first and last fields are set because a macro that runs short would lose fields at the end
  // of the list.
  WideData data = WideData::FromJson(Json::parse(R"({"F00": 1, "F63": 64})"));
  EXPECT_EQ(data.F00, 1);
  EXPECT_EQ(data.F63, 64);
  EXPECT_EQ(data.ToJson().size(), 64u);
}

}  // namespace
