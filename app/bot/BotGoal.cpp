/*
 * Matches the exact lower-case words; any other text gives nullopt.
 */
#include "app/bot/BotGoal.h"

std::optional<BotGoal> ParseBotGoal(std::string_view text) {
  if (text == "normal") return BotGoal::Normal;
  if (text == "death") return BotGoal::Death;
  return std::nullopt;
}
