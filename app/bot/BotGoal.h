#pragma once

#include <optional>
#include <string_view>

// What a bot run plays for: the normal ending at day 180, or a death ending.
enum class BotGoal { Normal, Death };

std::optional<BotGoal> ParseBotGoal(std::string_view text);
