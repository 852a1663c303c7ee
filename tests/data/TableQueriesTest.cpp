/*
 * Checks the lookups and filters of the table manager against small tables written in the
 * fixture's constructor. Single lookups answer from the first matching row, and a missing row
 * gives a null pointer, a zero, a None type or an empty list, depending on the return type.
 * Filters return pointers to table rows in the order of the file. The tests share the same tables
 * and only read them.
 */
#include <gtest/gtest.h>

#include "tests/data/PlayerFixture.h"

namespace {

class TableQueriesTest : public test::PlayerFixture {
 protected:
  TableQueriesTest() {
    // The index is doubled on purpose, so that 30 proves the first row wins over 99.
    Table("VALUE", R"([{"INDEX": 10006, "VALUE": 30}, {"INDEX": 10006, "VALUE": 99}])");
    Table("STATE", R"([{"INDEX": 200, "TYPE": 1, "STATE": {"DEFAULT": 1, "MAX": 100}},
                       {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}}])");
    // Item 402 leaves out IS_INIT, which must read as false.
    Table("ITEM", R"([{"INDEX": 401, "TYPE": 3, "IS_INIT": true},
                      {"INDEX": 402, "TYPE": 3}, {"INDEX": 601, "TYPE": 2}])");
    // Row 601 of another type stands between the two rows of type 3, so the filter has to skip it
    // and still keep 401 before 402.
    Table("SHOP", R"([{"INDEX": 401, "TYPE": 3}, {"INDEX": 601, "TYPE": 4},
                      {"INDEX": 402, "TYPE": 3}])");
    Table("TUTORIAL",
          R"([{"TYPE": 2, "TOAST_INDEX": 1}, {"TYPE": 1}, {"TYPE": 2, "TOAST_INDEX": 2}])");
    Table("STORY_SEQ", R"([{"INDEX": 7, "REWARD": [{"TYPE": 1, "INDEX": 101, "QTY": 5}]}])");
    Table("PERFORM", R"([{"INDEX": 1, "IF": [{"TYPE": 3, "INDEX": 7}]}])");
  }
};

TEST_F(TableQueriesTest, LookupsTakeTheFirstMatchingRow) {
  EXPECT_EQ(tables.GetValueData(10006), 30);
  EXPECT_EQ(tables.GetDefaultStat(210), 8);
  EXPECT_EQ(tables.GetMaxStat(200), 100);
  EXPECT_EQ(tables.GetStatTypeData(210), StateTableData::kTYPE::LIFE_STAT);
  EXPECT_EQ(tables.GetItemTypeData(601), ItemTableData::kTYPE::Tool);
  EXPECT_TRUE(tables.GetIsInitItem(401));
  EXPECT_FALSE(tables.GetIsInitItem(402));
  // The pointer is checked first because the next line dereferences it.
  ASSERT_NE(tables.GetStorySeqRewardData(7), nullptr);
  EXPECT_EQ(tables.GetStorySeqRewardData(7)->at(0).QTY, 5);
  ASSERT_EQ(tables.GetPerformIfDataList(1).size(), 1u);
  EXPECT_EQ(tables.GetShopData(601)->TYPE, 4);
}

TEST_F(TableQueriesTest, MissingRowsAnswerTheirEmptyValues) {
  EXPECT_EQ(tables.GetValueData(12345), 0);
  EXPECT_EQ(tables.GetScheduleData(1), nullptr);
  EXPECT_EQ(tables.GetShopData(999), nullptr);
  EXPECT_EQ(tables.GetDefaultStat(299), 0);
  EXPECT_EQ(tables.GetMaxStat(299), 0);
  EXPECT_EQ(tables.GetStatTypeData(299), StateTableData::kTYPE::None);
  // The type of an unknown item is compared as a number: it must be 0.
  EXPECT_EQ(static_cast<int>(tables.GetItemTypeData(999)), 0);
  EXPECT_EQ(tables.GetItemData(999), nullptr);
  EXPECT_FALSE(tables.GetIsInitItem(999));
  EXPECT_EQ(tables.GetStorySeqData(8), nullptr);
  // Null means that the story itself is unknown, which a caller can tell from a story without
  // rewards only by checking the pointer.
  EXPECT_EQ(tables.GetStorySeqRewardData(8), nullptr);
  EXPECT_FALSE(tables.GetStoryDataList(8).has_value());
  // A performance the tables lack is a content fault: no conditions, no crash.
  EXPECT_TRUE(tables.GetPerformIfDataList(99).empty());
  EXPECT_TRUE(tables.GetShopTypeListData(kSHOP_TYPE::Costume).empty());
  EXPECT_TRUE(tables.GetTypeTutorialListData(4).empty());
}

TEST_F(TableQueriesTest, FilteredListsKeepRowOrderAndReferToTheTableRows) {
  std::vector<const ShopData*> necessities = tables.GetShopTypeListData(kSHOP_TYPE::Necessity);
  ASSERT_EQ(necessities.size(), 2u);
  EXPECT_EQ(necessities[0]->INDEX, 401);
  EXPECT_EQ(necessities[1]->INDEX, 402);
  // Comparing addresses proves that the filter hands out the table's own rows, not copies. Such
  // pointers depend on the list staying in place.
  EXPECT_EQ(necessities[0], &tables.ShopDataList()[0]);

  // The row of type 1 lies between the two steps of type 2 and must not appear.
  std::vector<const TutorialData*> bagSteps = tables.GetTypeTutorialListData(2);
  ASSERT_EQ(bagSteps.size(), 2u);
  EXPECT_EQ(bagSteps[0]->TOAST_INDEX, 1);
  EXPECT_EQ(bagSteps[1]->TOAST_INDEX, 2);

  EXPECT_EQ(tables.GetTypeItemListData(ItemTableData::kTYPE::Necessity).size(), 2u);
  EXPECT_EQ(tables.GetStateTypeDataList(StateTableData::kTYPE::STAT).size(), 1u);
}

}  // namespace
