#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ItemTableData.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"
#include "story/records/VNCharacterData.h"

struct ScriptData {
  int32_t NAME_CODE = 0;  // text code of the speaker; 1 is the player
  int32_t INDEX = 0;      // text code of the line; 0 = no line
  QM_RECORD(ScriptData, NAME_CODE, INDEX)
};

struct ImageData {
  std::string NAME;
  float X = 0;
  float Y = 0;
  QM_RECORD(ImageData, NAME, X, Y)
};

struct ArrowData {
  QM_CLASS_ENUM_VALUES(kDIRECTION, int32_t, (None, 0), (Top, 1), (Bottom, 2), (Left, 3), (Right, 4))

  kDIRECTION DIRECTION = kDIRECTION::None;
  float X = 0;
  float Y = 0;
  QM_RECORD(ArrowData, DIRECTION, X, Y)
};

struct TargetData {
  int32_t TYPE = 0;  // screen anchor (FixedPosition::kTYPE)
  bool IS_NOTCH = false;
  bool IS_EVENT = false;
  float X = 0;
  float Y = 0;
  QM_RECORD(TargetData, TYPE, IS_NOTCH, IS_EVENT, X, Y)
};

// Table TUTORIAL: one step; a tutorial's steps are its rows of one TYPE in row order.
struct TutorialData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (None, 0), (Lobby, 1), (Bag, 2), (Schedule, 3),
                       (ScheduleActive, 4))

  int32_t TYPE = 0;  // kTYPE
  std::vector<VNCharacterData> CHARACTER;
  ScriptData SCRIPT;
  int32_t TOAST_INDEX = 0;
  ImageData IMAGE;
  ArrowData ARROW;
  TargetData TARGET;
  std::vector<QtyData> REWARD;  // paid at the end of the tutorial
  bool IS_MAIL_REWARD = false;
  QM_RECORD(TutorialData, TYPE, CHARACTER, SCRIPT, TOAST_INDEX, IMAGE, ARROW, TARGET, REWARD,
            IS_MAIL_REWARD)
};
