/*
 * Scales the screen by the smaller of the two window ratios, centres it, and maps window points
 * back through that fit.
 */
#include "engine/present/screen_fit.h"

#include <algorithm>

namespace engine {

ScreenFit ScreenFit::Into(glm::vec2 windowSize, glm::vec2 screenSize) {
  ScreenFit fit;
  fit.screenSize = screenSize;
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return fit;
  // A 1920x1080 window gives min(1.78, 0.5625), so a 1080x1920 screen becomes 607.5x1080 with side
  // bars of 656.25.
  const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
  fit.size = screenSize * scale;
  fit.offset = (windowSize - fit.size) * 0.5f;
  return fit;
}

glm::vec2 ScreenFit::WindowToScreen(glm::vec2 windowPoint) const {
  const float s = scale();
  if (s <= 0.0f) return glm::vec2(0.0f);
  const glm::vec2 inFit = (windowPoint - offset) / s;
  return {inFit.x, screenSize.y - inFit.y};
}

}  // namespace engine
