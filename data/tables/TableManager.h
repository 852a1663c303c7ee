#pragma once

#include <optional>
#include <vector>

#include "data/tables/AdData.h"
#include "data/tables/EmotionData.h"
#include "data/tables/GalleryTableData.h"
#include "data/tables/ItemTableData.h"
#include "data/tables/PerformData.h"
#include "data/tables/RandomBoxData.h"
#include "data/tables/ScheduleData.h"
#include "data/tables/ShopData.h"
#include "data/tables/StateTableData.h"
#include "data/tables/StorySeqTableData.h"
#include "data/tables/TutorialData.h"
#include "data/tables/ValueData.h"
#include "framework/core/Singleton.h"
#include "story/records/VNStoryData.h"

// The twelve design tables of the Scripts bundle, read once after the bundle check. Read
// only: rows are shared by reference and no caller may change them.
class TableManager : public Quillmark::SingletonObject<TableManager> {
 public:
  // Loads every table; a second call replaces every list. A missing or empty file gives
  // an empty table.
  void Initialization();

  const std::vector<ValueData>& ValueDataList() const { return m_ListOfValueData; }
  const std::vector<ScheduleData>& ScheduleDataList() const { return m_ListOfScheduleData; }
  const std::vector<ShopData>& ShopDataList() const { return m_ListOfShopData; }
  const std::vector<StateTableData>& StateDataList() const { return m_ListOfStateData; }
  const std::vector<ItemTableData>& ItemDataList() const { return m_ListOfItemData; }
  const std::vector<GalleryTableData>& GetGalleryListData() const { return m_ListOfGalleryData; }
  const std::vector<TutorialData>& TutorialDataList() const { return m_ListOfTutorialData; }
  const std::vector<RandomBoxData>& RandomBoxDataList() const { return m_ListOfRandomBoxData; }
  const std::vector<StorySeqTableData>& GetStoryDataList() const { return m_ListOfStorySeqData; }
  const std::vector<EmotionData>& GetEmotionDataList() const { return m_ListOfEmotionData; }
  const std::vector<PerformData>& PerformDataList() const { return m_ListOfPerformData; }
  const std::vector<AdData>& AdDataList() const { return m_ListOfAdData; }

  // Lookups: the first row whose key matches; the value for a missing row is noted.
  int32_t GetValueData(int32_t key) const;  // 0
  const ScheduleData* GetScheduleData(int32_t index) const;
  const ShopData* GetShopData(int32_t itemCode) const;
  std::vector<const ShopData*> GetShopTypeListData(kSHOP_TYPE type) const;
  int32_t GetDefaultStat(int32_t statIndex) const;                 // 0
  int32_t GetMaxStat(int32_t statIndex) const;                     // 0
  StateTableData::kTYPE GetStatTypeData(int32_t statIndex) const;  // None
  std::vector<const StateTableData*> GetStateTypeDataList(StateTableData::kTYPE type) const;
  ItemTableData::kTYPE GetItemTypeData(int32_t itemCode) const;  // 0
  const ItemTableData* GetItemData(int32_t itemCode) const;
  std::vector<const ItemTableData*> GetTypeItemListData(ItemTableData::kTYPE type) const;
  bool GetIsInitItem(int32_t itemCode) const;  // false
  std::vector<const TutorialData*> GetTypeTutorialListData(int32_t tutorialType) const;
  const StorySeqTableData* GetStorySeqData(int32_t index) const;
  const std::vector<RewardData>* GetStorySeqRewardData(int32_t index) const;
  // The rows of that story's script, read anew on every call; none when no STORY_SEQ row
  // has the index. A script file that is missing or not a JSON array has no rows.
  std::optional<std::vector<VNStoryData>> GetStoryDataList(int32_t index) const;
  const PerformData* GetPerformData(int32_t index) const;
  // IF of the PERFORM row; a missing row is a content fault: no conditions (logged).
  const std::vector<PerformIfData>& GetPerformIfDataList(int32_t index) const;

  // Selection rules (they read the player's progress through DataManager).
  // The grade ladder: the offered grade of each schedule group of the tab.
  std::vector<const ScheduleData*> GetScheduleListData(int32_t tab) const;
  // The story of that type to play next; kEMPTY_CODE when none qualifies.
  int32_t GetStoryIndexWithType(StorySeqTableData::kTYPE type, bool isScheduleData) const;
  // The death ending for the character's life stats; 0 when none fits.
  int32_t GetDeathEndingStoryIndex() const;
  // A prize of the box drawn by weight; none for a box the tables lack (logged) or
  // without prizes.
  std::optional<RewardData> GetRandomBoxReward(int32_t boxItemCode) const;
  // The shown step of every performance chain of the tab.
  std::vector<const PerformData*> GetPerformDataList(PerformData::kTAB_TYPE tab) const;
  // The shown step of one chain (rows of either tab); none for an empty chain.
  const PerformData* GetGroupCodePerformData(int32_t groupCode) const;
  bool GetIsSoldOut(int32_t itemCode) const;

 private:
  std::vector<ValueData> m_ListOfValueData;
  std::vector<ScheduleData> m_ListOfScheduleData;
  std::vector<ShopData> m_ListOfShopData;
  std::vector<StateTableData> m_ListOfStateData;
  std::vector<ItemTableData> m_ListOfItemData;
  std::vector<GalleryTableData> m_ListOfGalleryData;
  std::vector<TutorialData> m_ListOfTutorialData;
  std::vector<RandomBoxData> m_ListOfRandomBoxData;
  std::vector<StorySeqTableData> m_ListOfStorySeqData;
  std::vector<EmotionData> m_ListOfEmotionData;
  std::vector<PerformData> m_ListOfPerformData;
  std::vector<AdData> m_ListOfAdData;
};
