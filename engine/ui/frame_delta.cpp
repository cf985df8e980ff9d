/*
 * Keeps totals for the last two frames that had motion, so a read in frame N still finds frame N -
 * 1's total after Add has started frame N's.
 */
#include "engine/ui/frame_delta.h"

#include "engine/core/time.h"

namespace engine {

void FrameDelta::Add(glm::vec2 motion) {
  std::int64_t frame = Time::frameCount();
  if (frame != latestFrame_) {
    earlierFrame_ = latestFrame_;
    earlier_ = latest_;
    latestFrame_ = frame;
    latest_ = glm::vec2(0.0f);
  }
  latest_ += motion;
}

glm::vec2 FrameDelta::Value() const {
  std::int64_t previousFrame = Time::frameCount() - 1;
  if (latestFrame_ == previousFrame) return latest_;
  if (earlierFrame_ == previousFrame) return earlier_;
  return glm::vec2(0.0f);
}

}  // namespace engine
