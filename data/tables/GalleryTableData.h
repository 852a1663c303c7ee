#pragma once

#include <cstdint>
#include <string>

#include "data/user/Item.h"
#include "engine/json/Record.h"

// Table GALLERY: one collectable illustration.
struct GalleryTableData {
  int32_t INDEX = 0;     // gallery item code; also the text code of its title
  int32_t IF_INDEX = 0;  // story index the picture screen replays
  Item REWARD;
  std::string IMAGE_NAME;
  QM_RECORD(GalleryTableData, INDEX, IF_INDEX, REWARD, IMAGE_NAME)
};
