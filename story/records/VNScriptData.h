#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

// The line of a story row.
struct VNScriptData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (CenterTalkBox, 0), (BottomTalkBox, 1), (NoneTalkBox, 2))

  float SPEED = 0;          // 0 means 1
  int32_t SELECT_TYPE = 0;  // 0: every reader; otherwise the branch of a choice
  int32_t NAME_CODE = 0;    // 0 narration, 1 the player, else a text code of the speaker's name
  int32_t FACE_CHIP = 0;
  std::string KOREAN;  // also the fall-back text
  std::string ENGLISH;
  bool AUTO = false;
  kTYPE TYPE = kTYPE::CenterTalkBox;
  bool IS_SCHEDULE = false;
  QM_RECORD(VNScriptData, SPEED, SELECT_TYPE, NAME_CODE, FACE_CHIP, KOREAN, ENGLISH, AUTO, TYPE,
            IS_SCHEDULE)

  // The line in the language of that name: English for "English", Korean for any other.
  const std::string& GetText(std::string_view languageName) const {
    return languageName == "English" ? ENGLISH : KOREAN;
  }
};
