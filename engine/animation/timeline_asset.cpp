#include "engine/animation/timeline_asset.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TimelineAsset::TimelineAsset(std::string name, double duration, std::vector<TimelineEvent> events)
    : name_(std::move(name)), duration_(duration), events_(std::move(events)) {
  if (!(duration_ >= 0.0)) throw std::invalid_argument("timeline '" + name_ + "' has a negative duration");
  for (const auto& event : events_) {
    if (!(event.time >= 0.0 && event.time <= duration_)) {
      throw std::invalid_argument("timeline '" + name_ + "': event '" + event.method + "' lies outside its duration");
    }
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
}

}  // namespace engine
