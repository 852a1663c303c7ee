#pragma once

#include <functional>

#include "engine/core/Event.h"

// Opens the fade in the template's colour (or white) over duringTime seconds (-1: its
// default) and runs `then` once it has closed; at once when the fade cannot open.
void OpenFade(bool isWhite, float duringTime, std::function<void()> then);

// Takes the story manager's OpenFade notices for as long as the connection lives: the
// episode's closing fade, whose close runs the notice's follow-up.
[[nodiscard]] engine::Connection FollowStoryFade();
