#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/resources/sprite.h"

namespace engine {

// A sprite in the world: its native size at 100 pixels per world unit, a tint, flips and a
// sorting order (higher draws on top). The local bounds follow the sprite.
class SpriteRenderer : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  explicit SpriteRenderer(SpritePtr sprite = nullptr);

  const SpritePtr& sprite() const { return sprite_; }
  void set_sprite(SpritePtr sprite);
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void set_flipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void set_flipY(bool flip) { flipY_ = flip; }
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
