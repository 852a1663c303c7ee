#pragma once

#include "app/script/ScriptContext.h"
#include "app/script/ScriptStep.h"

class LogTail;

// Plays the steps in order and judges the run: true when every step passed and no error
// was logged. Otherwise prints the failing step, the screens the registry knows and the
// last lines logged to standard error.
bool PlayScript(ScriptContext& context, const Script& script, const LogTail& log);
