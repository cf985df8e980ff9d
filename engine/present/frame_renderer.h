#pragma once

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/present/rgba_image.h"
#include "engine/present/screen_fit.h"
#include "engine/present/ui_pass.h"
#include "engine/present/world_pass.h"

namespace engine {

// One presented frame of the current runtime: the world from the main camera, then the
// screen's canvases, drawn into the window's back buffer in the largest rectangle of the game
// screen's shape, with bars around it.
class FrameRenderer {
 public:
  explicit FrameRenderer(glm::vec2 screenSize = {1080.0f, 1920.0f});

  // Draws into the bound context's default framebuffer of `drawableSize` pixels.
  void Draw(glm::ivec2 drawableSize);
  // The frame just drawn (the screen, without the bars); before the window's swap.
  RgbaImage Capture() const;

  glm::vec2 screenSize() const { return screenSize_; }
  const WorldPassCounts& worldCounts() const { return world_.counts(); }
  const UiPassCounts& uiCounts() const { return ui_.counts(); }

  void set_background(const Color& color) { background_ = color; }

 private:
  glm::vec2 screenSize_;
  Color background_{0.42f, 0.62f, 0.82f, 1.0f};  // a sky behind the world
  WorldPass world_;
  UiPass ui_;
  ScreenFit fit_;
  glm::ivec2 origin_{0};  // of the screen in the window, GL pixels from the lower-left corner
  glm::ivec2 size_{0};
};

}  // namespace engine
