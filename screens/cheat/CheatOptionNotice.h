#pragma once

#include "engine/core/Event.h"

// Takes the story manager's OpenCheatOption notices for as long as the connection lives:
// opens the option layer the first time, then only shows it.
[[nodiscard]] engine::Connection FollowCheatOptionNotice();
