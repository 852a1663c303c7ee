#pragma once

#include "app/bot/BotGoal.h"
#include "app/script/ScriptContext.h"

class LogTail;

// Plays a whole run through the scripted runs' input path until the goal's ending, printing
// a line per plan and a summary; the exit status (0 when the ending was reached without an
// error logged).
int RunBot(BotGoal goal, ScriptContext& context, const LogTail& log);
