#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"
#include "story/records/VNRewardData.h"

struct VNIfData {
  int32_t TYPE = 0;
  int32_t INDEX = 0;
  int32_t QTY = 0;
  QM_RECORD(VNIfData, TYPE, INDEX, QTY)
};

struct VNSelectPayData {
  int32_t NEED_INDEX = 0;  // item code
  int32_t NEED_QTY = 0;
  QM_RECORD(VNSelectPayData, NEED_INDEX, NEED_QTY)
};

// One option of a choice, from the select list file.
struct VNSelectData {
  int32_t GROUP_CODE = 0;    // the choice it belongs to
  int32_t SELECT_INDEX = 0;  // the option's number and the text code of its caption
  int32_t BUTTON_INDEX = 0;  // caption row; the branch starts at the row after it
  bool AD = false;
  bool OR = false;
  std::vector<VNIfData> IF;
  VNSelectPayData PAY;
  int32_t STORY_INDEX = 0;  // story played after the option is taken in a search event
  std::vector<VNRewardData> REWARD;
  QM_RECORD(VNSelectData, GROUP_CODE, SELECT_INDEX, BUTTON_INDEX, AD, OR, IF, PAY, STORY_INDEX,
            REWARD)
};
