#pragma once

#include <functional>

#include "engine/core/Task.h"

namespace engine {

// Runs a job on a thread of its own and resumes the awaiting task on the first frame after
// the job ended, so long work (reading and checking a large file) never freezes a frame.
// The job touches no scene object and does not log: it hands its outcome back through
// variables the awaiting task owns, declared before the task that awaits this one, so they
// outlive the job even when the owner ends mid-wait (ending waits for the job).
Task RunOnWorkerThread(std::function<void()> job);

}  // namespace engine
