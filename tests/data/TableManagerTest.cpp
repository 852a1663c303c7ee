/*
 * Loads tables and story scripts from an in-memory set of files and checks what becomes of odd,
 * broken or absent content. A test fills files by path, calls Initialization, and then reads the
 * lists through the TableManager. Story scripts are read later, when GetStoryDataList is called
 * with an index, which is why their tests check each read separately. The record tests skip the
 * files and parse JSON text directly, and the costume tests use a shared instance that loads at
 * its first use.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/tables/CostumeSettings.h"
#include "data/tables/TableManager.h"
#include "story/records/StoryScriptFile.h"
#include "tests/data/BundleFixture.h"

namespace {

constexpr const char* kTables[] = {"VALUE",     "SCHEDULE", "SHOP",     "STATE",
                                   "ITEM",      "GALLERY",  "TUTORIAL", "RANDOM_BOX",
                                   "STORY_SEQ", "EMOTION",  "PERFORM",  "AD"};

class TableManagerTest : public test::BundleFixture {
 protected:
  // Each file holds one empty object, which still counts as a row. A size of 1 therefore proves
  // that the table was loaded, while 0 means that it was not.
  void WriteEveryTable() {
    for (const char* name : kTables) files["Scripts/" + std::string(name) + ".json"] = "[{}]";
  }

  TableManager tables;
};

TEST_F(TableManagerTest, EmptyTableFileGivesAnEmptyTableAndTheOthersStillLoad) {
  WriteEveryTable();
  // An empty file and an absent one are different failures, and both must end as an empty table
  // without stopping the tables around them.
  files["Scripts/AD.json"] = "";
  files.erase("Scripts/GALLERY.json");
  tables.Initialization();
  EXPECT_TRUE(tables.AdDataList().empty());
  EXPECT_TRUE(tables.GetGalleryListData().empty());
  EXPECT_EQ(tables.ValueDataList().size(), 1u);
  EXPECT_EQ(tables.PerformDataList().size(), 1u);
  EXPECT_EQ(tables.GetStoryDataList().size(), 1u);
}

TEST_F(TableManagerTest, RowsMapLenientlyAndKeepTheirOrder) {
  // Row by row, the text "20" becomes 20, 1.9 is cut to 1, null becomes 0, and the stray 7 in STAT
  // is dropped, so STAT[1] is the entry of 203. In the last row, values of the wrong kind fall
  // back to defaults: true gives 0, an array gives an empty CONDITION, a lone object gives an
  // empty LIFE_STAT and a number gives an empty BGM.
  files["Scripts/SCHEDULE.json"] = R"([
    {"INDEX": 1001, "GROUP_CODE": 300, "EXTRA": {"x": 1}, "PAY": {"ITEM_CODE": 101, "QTY": "20"},
     "STAT": [{"INDEX": 200, "QTY": 2}, 7, {"INDEX": 203, "QTY": 1.9}], "SUCCESS_PROB": null},
    "not a row",
    {"INDEX": "1002", "GRADE": true, "CONDITION": [1, 2], "LIFE_STAT": {"INDEX": 209}, "BGM": 5}
  ])";
  tables.Initialization();
  const auto& rows = tables.ScheduleDataList();
  // The text between the two objects is skipped, not kept as a default row. The check stops the
  // test here on a wrong size, before rows[1] is read.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].INDEX, 1001);
  EXPECT_EQ(rows[0].PAY.QTY, 20);
  ASSERT_EQ(rows[0].STAT.size(), 2u);
  EXPECT_EQ(rows[0].STAT[1].QTY, 1);
  EXPECT_EQ(rows[0].SUCCESS_PROB, 0);
  EXPECT_TRUE(rows[0].FAIL_LIFE_STAT.empty());
  EXPECT_EQ(rows[1].INDEX, 1002);
  EXPECT_EQ(rows[1].GRADE, 0);
  EXPECT_EQ(rows[1].CONDITION.MAIN, 0);
  EXPECT_TRUE(rows[1].LIFE_STAT.empty());
  EXPECT_EQ(rows[1].BGM, "");
}

TEST_F(TableManagerTest, TextThatIsNotAnArrayGivesAnEmptyTable) {
  // ITEM is valid JSON of the wrong shape, and SHOP is an array that breaks off. Neither may leave
  // a partial row behind.
  files["Scripts/ITEM.json"] = R"({"INDEX": 101})";
  files["Scripts/SHOP.json"] = "[{\"INDEX\": 501";
  tables.Initialization();
  EXPECT_TRUE(tables.ItemDataList().empty());
  EXPECT_TRUE(tables.ShopDataList().empty());
}

TEST_F(TableManagerTest, SecondInitializationReplacesEveryList) {
  WriteEveryTable();
  tables.Initialization();
  // VALUE grows from one row to two, where appending would give three. EMOTION loses its file and
  // must become empty instead of keeping the row from the first load.
  files["Scripts/VALUE.json"] = R"([{"INDEX": 10000, "VALUE": 5}, {"INDEX": 10001, "VALUE": 6}])";
  files.erase("Scripts/EMOTION.json");
  tables.Initialization();
  EXPECT_EQ(tables.ValueDataList().size(), 2u);
  EXPECT_TRUE(tables.GetEmotionDataList().empty());
}

TEST(TableRecordTest, LifeStatOfAnItemAndTheNullPrice) {
  // Index 210 appears twice, and the first entry answers: 2, not 9 or the sum 11. An index without
  // an entry gives 0.
  ItemTableData tool = ItemTableData::FromJson(
      *engine::ParseJson(R"({"LIFE_STAT": [{"INDEX": 210, "QTY": 2}, {"INDEX": 210, "QTY": 9}]})"));
  EXPECT_EQ(tool.GetLifeStat(210), 2);
  EXPECT_EQ(tool.GetLifeStat(211), 0);
  EXPECT_EQ(ItemTableData{}.GetLifeStat(210), 0);
  EXPECT_TRUE(PayData{}.IsNull());
  // A price is null only if both the code and the quantity are 0; one of them alone makes it a
  // price.
  EXPECT_FALSE((PayData{101, 0}.IsNull()));
  EXPECT_FALSE((PayData{0, 5}.IsNull()));
}

class StoryScriptTest : public TableManagerTest {
 protected:
  // The files must be in place before Initialization, since the story rows are loaded there. Story
  // 7 has a good script, 8 names a path that leads out of the STORY folder, 9 names a file that is
  // not there, and 10 names an object where an array is needed.
  StoryScriptTest() {
    files["Scripts/STORY_SEQ.json"] =
        R"([{"INDEX": 7, "STORY_NAME": "Seven"}, {"INDEX": 8, "STORY_NAME": "../VALUE"},
            {"INDEX": 9, "STORY_NAME": "NotThere"}, {"INDEX": 10, "STORY_NAME": "Broken"}])";
    files["Scripts/VALUE.json"] = "[]";
    files["Scripts/STORY/Seven.json"] = R"([
      {"INDEX": 1, "SCRIPT": {"KOREAN": "하나", "ENGLISH": "one"}},
      {"INDEX": 2, "ILLUST": null, "SELECT": {"GROUP_CODE": 3, "TIME_LIMIT": 10}},
      {"INDEX": 3, "ILLUST": {"TYPE": 2, "IMAGE_NAME": "clip", "DURATION": -1}, "ESCAPE": 1}
    ])";
    files["Scripts/STORY/Broken.json"] = R"({"INDEX": 1})";
    tables.Initialization();
  }
};

TEST_F(StoryScriptTest, RowsKeepDefaultsAndTakeOneIllustration) {
  // The result is optional because an unknown story differs from a known one without rows, so it
  // is checked before it is dereferenced.
  std::optional<std::vector<VNStoryData>> rows = tables.GetStoryDataList(7);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  const VNStoryData& first = (*rows)[0];
  EXPECT_TRUE(first.ILLUST.empty());
  EXPECT_EQ(first.SELECT.GROUP_CODE, 0);
  EXPECT_EQ(first.ESCAPE, VNStoryData::kESCAPE::None);
  EXPECT_EQ(first.SCRIPT.GetText("English"), "one");
  EXPECT_EQ(first.SCRIPT.GetText("Korean"), "하나");
  // The row has no Japanese text, so the Korean one is used.
  EXPECT_EQ(first.SCRIPT.GetText("Japanese"), "하나");
  // ILLUST may be null, absent or a single object in the JSON. The first two give an empty list,
  // and the object gives a list of one.
  EXPECT_TRUE((*rows)[1].ILLUST.empty());
  EXPECT_FLOAT_EQ((*rows)[1].SELECT.TIME_LIMIT, 10);
  ASSERT_EQ((*rows)[2].ILLUST.size(), 1u);
  EXPECT_EQ((*rows)[2].ILLUST[0].TYPE, VNIllustData::kTYPE::Video);
  EXPECT_EQ((*rows)[2].ESCAPE, VNStoryData::kESCAPE::Success);
}

TEST_F(StoryScriptTest, EachReadGivesAnIndependentList) {
  std::vector<VNStoryData> first = *tables.GetStoryDataList(7);
  // Only the caller's list changes. The next read must still give -1 from the script, so no caller
  // can alter what another one sees.
  first[2].ILLUST[0].DURATION = 1;
  EXPECT_FLOAT_EQ((*tables.GetStoryDataList(7))[2].ILLUST[0].DURATION, -1);
}

TEST_F(StoryScriptTest, UnknownStoryGivesNoneAndUnreadableScriptsGiveNoRows) {
  EXPECT_FALSE(tables.GetStoryDataList(99).has_value());
  // These stories have rows in STORY_SEQ, so the result holds a value, but it is an empty list.
  for (int32_t index : {8, 9, 10}) {
    std::optional<std::vector<VNStoryData>> rows = tables.GetStoryDataList(index);
    ASSERT_TRUE(rows) << index;
    EXPECT_TRUE(rows->empty()) << index;
  }
}

TEST(StoryRecordTest, SelectListAndEmptyRewards) {
  // The stray 4 at the end is dropped, which leaves one option.
  std::vector<VNSelectData> options = ParseSelectList(R"([
    {"GROUP_CODE": 3, "SELECT_INDEX": 6101, "BUTTON_INDEX": 4, "PAY": {"NEED_INDEX": 101, "NEED_QTY": 5},
     "REWARD": [{"TYPE": 2, "ITEM_CODE": 5, "QTY": 0}]}, 4])");
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].PAY.NEED_QTY, 5);
  ASSERT_EQ(options[0].REWARD.size(), 1u);
  // Quantity 0 makes the reward empty even with a type and an item code. The next check shows that
  // a type of 0 alone does not.
  EXPECT_TRUE(options[0].REWARD[0].IsEmpty());
  EXPECT_FALSE((VNRewardData{0, 5, 1}.IsEmpty()));
  EXPECT_TRUE(ParseSelectList("").empty());
  EXPECT_TRUE(ParseSelectList("{}").empty());
}

TEST(StoryRecordTest, RowFromEmptyObjectHasEveryNestedRecord) {
  VNStoryData row = VNStoryData::FromJson(*engine::ParseJson("{}"));
  EXPECT_EQ(row.SOUND.BGM, "");
  EXPECT_EQ(row.BG.EFFECT, VNBackgroundData::kEFFECT::None);
  EXPECT_EQ(row.INFERENCE.GROUP_CODE, 0);
  EXPECT_TRUE(row.REWARD.IsEmpty());
  EXPECT_TRUE(row.CHARACTER.empty());
}

class CostumeSettingsTest : public test::BundleFixture {
 protected:
  // The instance is shared by the whole process. Resetting it before and after each test keeps
  // settings loaded by one test from answering in another.
  CostumeSettingsTest() { CostumeSettings::Reset(); }
  ~CostumeSettingsTest() override { CostumeSettings::Reset(); }
};

TEST_F(CostumeSettingsTest, PositionByItemCodeAndZeroWithoutAnEntry) {
  files["Data/CostumeSettings.asset"] =
      R"({"m_ListOfSettingData": [{"FILE_NAME": "701", "POS": {"x": 1.5, "y": -12}},
                                  {"FILE_NAME": "701", "POS": {"x": 9, "y": 9}}]})";
  const CostumeSettings* settings = CostumeSettings::Instance();
  ASSERT_NE(settings, nullptr);
  // Two entries are named 701, and the first one gives the position. The file names are text,
  // while the lookup takes a number.
  EXPECT_EQ(settings->GetCostumePosition(701), (engine::Vec2{1.5f, -12}));
  EXPECT_EQ(settings->GetCostumePosition(702), (engine::Vec2{}));
}

TEST_F(CostumeSettingsTest, FailedLoadIsTriedAgainAtTheNextUse) {
  // No file exists yet, so the load fails. That failure must not be remembered: once the file is
  // added, the next call loads it without a Reset.
  EXPECT_EQ(CostumeSettings::Instance(), nullptr);
  files["Data/CostumeSettings.asset"] = R"({"m_ListOfSettingData": []})";
  EXPECT_NE(CostumeSettings::Instance(), nullptr);
}

}  // namespace
