#pragma once

#include "app/script/ScriptContext.h"
#include "app/script/ScriptStep.h"

// The steps that read the game: wait, wait-screen, expect-screen, expect-text, capture.
StepFailure RunCheckStep(ScriptContext& context, const ScriptStep& step);
