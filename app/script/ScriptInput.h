#pragma once

#include "app/script/ScriptContext.h"
#include "app/script/ScriptStep.h"

// The steps that act through the real input path: tap, tap-popup, tap-at, back, type.
StepFailure RunInputStep(ScriptContext& context, const ScriptStep& step);
