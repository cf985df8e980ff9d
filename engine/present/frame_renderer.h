#pragma once

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/present/gl_program.h"
#include "engine/present/rgba_image.h"
#include "engine/present/screen_fit.h"
#include "engine/present/ui_pass.h"
#include "engine/present/world_pass.h"

namespace engine {

// One presented frame of the current runtime: the world from the main camera, then the
// screen's canvases, drawn into an off-screen image the shape of the game's screen and shown
// in the window scaled to fit, with bars around it.
class FrameRenderer {
 public:
  explicit FrameRenderer(glm::vec2 screenSize = {1080.0f, 1920.0f});
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws into the bound context's default framebuffer of `drawableSize` pixels.
  void Draw(glm::ivec2 drawableSize);
  // The last frame's image (the screen, without the bars).
  RgbaImage Capture() const;

  glm::vec2 screenSize() const { return screenSize_; }
  const WorldPassCounts& worldCounts() const { return world_.counts(); }
  const UiPassCounts& uiCounts() const { return ui_.counts(); }

  void set_background(const Color& color) { background_ = color; }

 private:
  void Resize(glm::ivec2 size);

  glm::vec2 screenSize_;
  Color background_{0.42f, 0.62f, 0.82f, 1.0f};  // a sky behind the world
  WorldPass world_;
  UiPass ui_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
  ScreenFit fit_;
};

}  // namespace engine
