/*
 * Clears the whole window to black, then the fitted rectangle to the background colour, and draws
 * the world and the UI over it inside that rectangle. Draw leaves the rectangle in origin_ and
 * size_, and Capture reads the same pixels back, so it needs an earlier Draw and the same GL
 * context.
 */
#include "engine/present/frame_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameRenderer::FrameRenderer(glm::vec2 screenSize) : screenSize_(screenSize) {}

void FrameRenderer::Draw(glm::ivec2 drawableSize) {
  fit_ = ScreenFit::Into(glm::vec2(drawableSize), screenSize_);
  // At least one pixel each way, so a tiny window still gives a usable viewport and image.
  size_ = glm::max(glm::ivec2(glm::round(fit_.size)), glm::ivec2(1));
  // Window rows run from the top, GL's from the bottom.
  origin_ = {static_cast<int>(std::lround(fit_.offset.x)),
             drawableSize.y - static_cast<int>(std::lround(fit_.offset.y)) - size_.y};

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);  // the bars
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(origin_.x, origin_.y, size_.x, size_.y);
  glScissor(origin_.x, origin_.y, size_.x, size_.y);
  // glClear ignores the viewport but obeys the scissor, so this keeps the background colour off
  // the bars.
  glEnable(GL_SCISSOR_TEST);
  glClearColor(background_.r, background_.g, background_.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  world_.Draw();
  // The scale is pixels per screen unit: 960 rows for a screen height of 1920 give 0.5.
  ui_.Draw(screenSize_, static_cast<float>(size_.y) / screenSize_.y);
  // Left on, the scissor would clip the next frame's clear of the whole window.
  glDisable(GL_SCISSOR_TEST);
}

RgbaImage FrameRenderer::Capture() const {
  RgbaImage image;
  image.width = size_.x;
  image.height = size_.y;
  image.pixels.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(origin_.x, origin_.y, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL's rows run from the bottom.
  const std::size_t row = static_cast<std::size_t>(size_.x) * 4;
  // Swaps rows from both ends inward, and an odd middle row stays put: of 5 rows, 0 swaps with 4
  // and 1 with 3.
  for (int top = 0, bottom = size_.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
  }
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the screen is opaque
  return image;
}

}  // namespace engine
