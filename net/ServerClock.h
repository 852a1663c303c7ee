#pragma once

#include <cstdint>

// The arithmetic of the server clock. Every time is milliseconds since 1970-01-01 UTC; the
// server's current time is the user document's time stamp plus the seconds the tick clock
// has counted since that stamp was taken.
struct ServerClock {
  static int64_t CurrentUTCTime(int64_t documentDT, double tickSeconds);
  // The same moment as local-time milliseconds (shifted by the local offset then in force).
  static int64_t ToLocalTime(int64_t utcMilliseconds);
  // Seconds from `from` to `now`, rounded to one decimal place with halves to even.
  static float PastSec(int64_t from, int64_t now);
  // Whole seconds from `now` to `until`, rounded down.
  static float RemainSec(int64_t until, int64_t now);
};
