#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"
#include "story/records/VNBackgroundData.h"
#include "story/records/VNCharacterData.h"
#include "story/records/VNIllustData.h"
#include "story/records/VNRewardData.h"
#include "story/records/VNScreenData.h"
#include "story/records/VNScriptData.h"
#include "story/records/VNSoundData.h"
#include "story/records/VNStoryInferenceData.h"
#include "story/records/VNStorySelectData.h"

// One row of a story episode: everything the screen shows at one step.
struct VNStoryData {
  // Not None: the episode ends with this code on the tap after the row.
  QM_CLASS_ENUM_VALUES(kESCAPE, int32_t, (None, 0), (Success, 1), (Failure, 2), (Ending, 3))

  int32_t INDEX = 0;  // rows are found by this number; the first row is 1
  VNSoundData SOUND;
  int32_t VIB = 0;
  VNBackgroundData BG;
  // The script file gives one illustration object per row, read apart (StoryScriptFile.h).
  std::vector<VNIllustData> ILLUST;
  VNScriptData SCRIPT;
  VNScreenData SCREEN_EFFECT;
  VNStorySelectData SELECT;
  std::vector<VNCharacterData> CHARACTER;
  VNStoryInferenceData INFERENCE;
  VNRewardData REWARD;
  kESCAPE ESCAPE = kESCAPE::None;
  QM_RECORD(VNStoryData, INDEX, SOUND, VIB, BG, ILLUST, SCRIPT, SCREEN_EFFECT, SELECT, CHARACTER,
            INFERENCE, REWARD, ESCAPE)
};
