/*
 * Fills the table lists from JSON texts in the Scripts bundle and reads story scripts on demand.
 * Until Initialization has run, the lists are empty and lookups find no rows. A script is reached
 * through its STORY_SEQ row, so that table must be loaded first.
 */
#include "data/tables/TableManager.h"

#include <string>

#include "data/tables/BundleText.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "story/records/StoryScriptFile.h"

namespace {

constexpr std::string_view kSCRIPTS_BUNDLE = "Scripts";
constexpr std::string_view kJSON = ".json";

// ParseToBundleJson: the record array of "Scripts/<name>"; empty when the text is.
template <typename T>
std::vector<T> LoadTable(std::string_view name) {
  std::optional<std::string> text =
      BundleText::Read(kSCRIPTS_BUNDLE, "Scripts/" + std::string(name), kJSON);
  if (!text || text->empty()) {
    engine::Log::Warning("tables: Scripts/" + std::string(name) + " is missing or empty");
    return {};
  }
  return engine::RecordArrayFromText<T>(*text);
}

}  // namespace

// Each assignment replaces a whole list, so row pointers and references obtained before a repeated
// call must not be used after it.
void TableManager::Initialization() {
  m_ListOfValueData = LoadTable<ValueData>("VALUE");
  m_ListOfScheduleData = LoadTable<ScheduleData>("SCHEDULE");
  m_ListOfShopData = LoadTable<ShopData>("SHOP");
  m_ListOfStateData = LoadTable<StateTableData>("STATE");
  m_ListOfItemData = LoadTable<ItemTableData>("ITEM");
  m_ListOfGalleryData = LoadTable<GalleryTableData>("GALLERY");
  m_ListOfTutorialData = LoadTable<TutorialData>("TUTORIAL");
  m_ListOfRandomBoxData = LoadTable<RandomBoxData>("RANDOM_BOX");
  m_ListOfStorySeqData = LoadTable<StorySeqTableData>("STORY_SEQ");
  m_ListOfEmotionData = LoadTable<EmotionData>("EMOTION");
  m_ListOfPerformData = LoadTable<PerformData>("PERFORM");
  m_ListOfAdData = LoadTable<AdData>("AD");
}

std::optional<std::vector<VNStoryData>> TableManager::GetStoryDataList(int32_t index) const {
  const StorySeqTableData* story = GetStorySeqData(index);
  if (!story) return std::nullopt;
  std::optional<std::string> text =
      BundleText::Read(kSCRIPTS_BUNDLE, "Scripts/STORY/" + story->STORY_NAME, kJSON);
  if (!text) {
    engine::Log::Warning("tables: story script " + story->STORY_NAME + " is missing");
    // An empty list here, unlike the nullopt above, tells the caller that the story exists but its
    // script could not be read.
    return std::vector<VNStoryData>{};
  }
  return ParseStoryScript(*text);
}
