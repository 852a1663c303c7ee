/*
 * Splits a millisecond count into calendar and clock parts and formats them for the mail screens.
 */
#include "screens/mail/MailTime.h"

#include <chrono>
#include <cstdio>

#include "framework/util/TimeExtension.h"

MailClock ReadMailTime(int64_t localMilliseconds) {
  using namespace std::chrono;
  const sys_time<milliseconds> time = Quillmark::TimeExtension::ParseToGMTTime(localMilliseconds);
  // Flooring gives the midnight at or before the time, so the remainder stays within 0 to 24 hours
  // even for counts below zero.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> clock{time - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned(date.month())),
          static_cast<int>(unsigned(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

std::string ShortMailDate(int64_t localMilliseconds) {
  const MailClock time = ReadMailTime(localMilliseconds);
  // 7 March 2024 gives "24/03/07".
  return TwoDigits(time.year % 100) + "/" + TwoDigits(time.month) + "/" + TwoDigits(time.day);
}

std::string TwoDigits(int value) {
  char text[16];
  // 7 becomes "07", while 123 stays "123".
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}
