#pragma once

#include <functional>
#include <vector>

namespace test {

// Tells the parent that write `number` has been committed.
using Acknowledge = std::function<void(int number)>;

// Runs `writer` in a forked child that acknowledges each committed write on a pipe, and kills
// it with SIGKILL once `killAfter` writes have been acknowledged, in the middle of whatever
// write comes next. Answers the acknowledged numbers; the child is reaped.
std::vector<int> RunUntilKilled(const std::function<void(const Acknowledge&)>& writer,
                                int killAfter);

}  // namespace test
