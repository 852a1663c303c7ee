// Design tables and their nested records, read from any JSON text.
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
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "fuzz/FuzzInput.h"

// Runs once before the first input, so the silent log sink is in place for every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<engine::Json> json = engine::ParseJson(fuzz::AsText(data, size));
  // Text that isn't JSON ends here, since the record readers take a parsed document.
  if (!json) return 0;
  // One document is read as each record type in turn, so an input shaped for one table also
  // reaches the other readers with fields they don't expect.
  engine::RecordArray<ScheduleData>(*json);
  engine::RecordArray<ItemTableData>(*json);
  engine::RecordArray<StorySeqTableData>(*json);
  engine::RecordArray<ShopData>(*json);
  engine::RecordArray<StateTableData>(*json);
  engine::RecordArray<PerformData>(*json);
  engine::RecordArray<RandomBoxData>(*json);
  engine::RecordArray<GalleryTableData>(*json);
  engine::RecordArray<EmotionData>(*json);
  engine::RecordArray<AdData>(*json);
  return 0;
}
