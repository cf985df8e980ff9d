#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where the game's screen (the portrait canvas, in screen pixels with the origin at the lower-left
// corner) sits in a window: the largest rectangle of the screen's shape, centred, bars around it.
struct ScreenFit {
  glm::vec2 screenSize{1080.0f, 1920.0f};
  // In the window's units, origin at its upper-left corner.
  glm::vec2 offset{0.0f};
  glm::vec2 size{0.0f};

  static ScreenFit Into(glm::vec2 windowSize, glm::vec2 screenSize);

  // A window point (origin upper left) as a screen point (origin lower left); points over the
  // bars land outside the screen.
  glm::vec2 WindowToScreen(glm::vec2 windowPoint) const;
  // Window units per screen pixel.
  float scale() const { return screenSize.x > 0.0f ? size.x / screenSize.x : 0.0f; }
};

}  // namespace engine
