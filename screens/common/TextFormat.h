#pragma once

// The text formatting moved below the story floor; the schedule screens still include it here.
#include "framework/text/TextFormat.h"
