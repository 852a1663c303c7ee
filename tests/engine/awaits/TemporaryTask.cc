// Must not compile: a temporary task awaited in place.
#include "engine/core/Task.h"

engine::Task Sub() { co_return; }
engine::Task Outer() { co_await Sub(); }
