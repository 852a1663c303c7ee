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

  // The first STORY_SEQ row with that index; none when there is no such row.
  const StorySeqTableData* GetStorySeqData(int32_t index) const;
  // The rows of that story's script, read anew on every call; none when no STORY_SEQ row
  // has the index. A script file that is missing or not a JSON array has no rows.
  std::optional<std::vector<VNStoryData>> GetStoryDataList(int32_t index) const;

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
