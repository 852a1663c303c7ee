/*
 * Forks a child that reports its progress as ints through a pipe, kills it after a given number of
 * reports and collects each number that got through.
 */
#include "tests/kill/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace test {

std::vector<int> RunUntilKilled(const std::function<void(const Acknowledge&)>& writer,
                                int killAfter) {
  int channel[2];
  if (::pipe(channel) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // An int is far below the size up to which pipe writes are atomic, so a number arrives whole
    // or not at all.
    writer([out = channel[1]](int number) {
      if (::write(out, &number, sizeof number) != sizeof number) ::_exit(2);
    });
    ::_exit(0);  // no destructors: the parent owns everything the child inherited
  }
  ::close(channel[1]);
  // With the parent's write end closed, read returns 0 once the child is gone, which ends both
  // loops.
  std::vector<int> acknowledged;
  int number = 0;
  while (static_cast<int>(acknowledged.size()) < killAfter &&
         ::read(channel[0], &number, sizeof number) == sizeof number) {
    acknowledged.push_back(number);
  }
  ::kill(child, SIGKILL);
  // An acknowledgement already in the pipe was committed too.
  while (::read(channel[0], &number, sizeof number) == sizeof number) {
    acknowledged.push_back(number);
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_GE(static_cast<int>(acknowledged.size()), killAfter)
      << "the child ended before it was killed";
  return acknowledged;
}

}  // namespace test
