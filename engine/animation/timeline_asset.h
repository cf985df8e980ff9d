#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Calls `method` on the object bound to `track` (PlayableDirector::SetBinding) at `time` seconds.
struct TimelineEvent {
  double time = 0.0;
  std::string track{};
  std::string method{};
};

// A timeline built in code: its length and its events, kept in time order (events of one time in
// the order given). Throws std::invalid_argument for a negative duration or an event outside it.
class TimelineAsset {
 public:
  TimelineAsset(std::string name, double duration, std::vector<TimelineEvent> events = {});

  const std::string& name() const { return name_; }
  double duration() const { return duration_; }
  const std::vector<TimelineEvent>& events() const { return events_; }

 private:
  std::string name_;
  double duration_;
  std::vector<TimelineEvent> events_;
};

using TimelineAssetPtr = std::shared_ptr<const TimelineAsset>;

}  // namespace engine
