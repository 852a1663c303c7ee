#include "net/ServerClock.h"

#include <cmath>

#include "framework/util/TimeExtension.h"

int64_t ServerClock::CurrentUTCTime(int64_t documentDT, double tickSeconds) {
  return documentDT + std::llround(tickSeconds * 1000.0);
}

int64_t ServerClock::ToLocalTime(int64_t utcMilliseconds) {
  using Quillmark::TimeExtension;
  return TimeExtension::ParseToLocalEpoch(TimeExtension::ParseToGMTTime(utcMilliseconds));
}

float ServerClock::PastSec(int64_t from, int64_t now) {
  // Tenths of a second as a whole count first: the halves are then exact, and nearbyint
  // rounds them to even under the default rounding mode.
  const double tenths = std::nearbyint(static_cast<double>(now - from) / 100.0);
  return static_cast<float>(tenths / 10.0);
}

float ServerClock::RemainSec(int64_t until, int64_t now) {
  return static_cast<float>(std::floor(static_cast<double>(until - now) / 1000.0));
}
