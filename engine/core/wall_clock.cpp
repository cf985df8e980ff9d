/*
 * Turns the system clock's UTC time into local seconds by adding the zone's current offset.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemWallClock::NowSeconds() const {
  auto now = std::chrono::system_clock::now();
  double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff counts seconds east of UTC, daylight saving included: UTC+2 adds 7200.
  return utc + static_cast<double>(local.tm_gmtoff);
}

}  // namespace engine
