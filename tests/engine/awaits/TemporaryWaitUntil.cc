// Must not compile: a temporary WaitUntil awaited in place.
#include "engine/core/Task.h"

engine::Task Outer() { co_await engine::WaitUntil([] { return true; }); }
