/*
 * Converts between epoch milliseconds and chrono dates. Local values are the universal count
 * shifted by the zone's offset at that same moment, so the offset can differ between summer and
 * winter dates.
 */
#include "framework/util/TimeExtension.h"

#include <cmath>
#include <ctime>

namespace Quillmark {

int64_t TimeExtension::LocalOffsetSeconds(UtcDate date) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(date));
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_gmtoff;
}

int64_t TimeExtension::ParseToEpoch(UtcDate date) {
  return date.time_since_epoch().count();
}

int64_t TimeExtension::ParseToLocalEpoch(UtcDate date) {
  // The offset is in seconds, hence the factor: two hours east of UTC adds 7,200,000 milliseconds.
  return ParseToEpoch(date) + LocalOffsetSeconds(date) * 1000;
}

TimeExtension::UtcDate TimeExtension::ParseToGMTTime(int64_t epochMilliseconds) {
  return UtcDate(Milliseconds(epochMilliseconds));
}

TimeExtension::LocalDate TimeExtension::ParseToLocalTime(int64_t epochMilliseconds) {
  const UtcDate utc = ParseToGMTTime(epochMilliseconds);
  return LocalDate(Milliseconds(epochMilliseconds + LocalOffsetSeconds(utc) * 1000));
}

}  // namespace Quillmark
