/*
 * Chooses a normal ending's index from the story table: an eligible one first, otherwise a
 * fallback marked as such.
 */
#include "screens/lobby/LobbyRoutes.h"

#include "app/Constants.h"
#include "data/tables/TableManager.h"

NormalEndingChoice ChooseNormalEnding() {
  const TableManager& tables = *TableManager::Instance();
  const int32_t eligible =
      tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::NormalEnding, false);
  if (eligible != Constants::kEMPTY_CODE) return {eligible, false};
  NormalEndingChoice fallback{Constants::kEMPTY_CODE, true};
  for (const StorySeqTableData& row : tables.GetStoryDataList()) {
    // Each match overwrites the one before, so the last row stays; without a match the index
    // remains kEMPTY_CODE.
    if (row.TYPE == StorySeqTableData::kTYPE::NormalEnding) fallback.storyIndex = row.INDEX;
  }
  return fallback;
}
