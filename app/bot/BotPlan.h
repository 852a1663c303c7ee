#pragma once

#include <cstdint>
#include <vector>

#include "app/bot/BotGoal.h"

struct ScheduleData;

// The three schedules a bot plans, among rows whose pay for three days the player holds:
// for the normal goal the best-paid ones that keep the life stats safe (a rest when they
// run low), for a death the ones that drain them most.
std::vector<const ScheduleData*> ChooseBotPlan(BotGoal goal);
