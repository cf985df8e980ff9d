/*
 * Sizes the local bounds from the sprite: 200 pixels give 2 units, so extents of 1; no sprite
 * gives a zero-size box.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpritePtr sprite) { set_sprite(std::move(sprite)); }

void SpriteRenderer::set_sprite(SpritePtr sprite) {
  sprite_ = std::move(sprite);
  glm::vec3 size(0.0f);
  if (sprite_) size = glm::vec3(sprite_->width, sprite_->height, 0.0f) / kPixelsPerUnit;
  set_localBounds({glm::vec3(0.0f), size * 0.5f});
}

}  // namespace engine
