#pragma once

#include <cstdint>
#include <string>

// A mail's STDT and EDDT are local-time milliseconds already (the sender's local clock
// written as a count): they are shown as they stand, never shifted by the time zone again.
struct MailClock {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
MailClock ReadMailTime(int64_t localMilliseconds);
// "yy/MM/dd".
std::string ShortMailDate(int64_t localMilliseconds);
// A number written with at least two digits.
std::string TwoDigits(int value);
