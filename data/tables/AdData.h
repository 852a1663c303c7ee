#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// Table AD: a calendar day on which an interstitial advert follows a story.
struct AdData {
  int32_t DATE = 0;
  QM_RECORD(AdData, DATE)
};
