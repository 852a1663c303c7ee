#pragma once

#include <cstdint>
#include <vector>

#include "app/bot/BotGoal.h"

struct ScheduleData;

// The three schedules a bot plans: rows whose pay for three days the player holds, the
// ones that spare the life stats most for the normal goal, drain them most for a death.
std::vector<const ScheduleData*> ChooseBotPlan(BotGoal goal);
