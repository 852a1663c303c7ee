#pragma once

#include <chrono>
#include <cstdint>

namespace Quillmark {

// Dates and epoch milliseconds (since 1970-01-01 00:00 UTC).
class TimeExtension {
 public:
  using Milliseconds = std::chrono::milliseconds;
  using UtcDate = std::chrono::sys_time<Milliseconds>;
  using LocalDate = std::chrono::local_time<Milliseconds>;

  static int64_t ParseToEpoch(UtcDate date);
  // The universal count plus the local offset at that moment.
  static int64_t ParseToLocalEpoch(UtcDate date);
  static UtcDate ParseToGMTTime(int64_t epochMilliseconds);
  static LocalDate ParseToLocalTime(int64_t epochMilliseconds);
  // Seconds east of UTC at that moment, in the process's time zone.
  static int64_t LocalOffsetSeconds(UtcDate date);
};

}  // namespace Quillmark
