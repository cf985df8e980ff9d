/*
 * Resets the local bounds whenever the size is set; a size of 2 gives extents of 1.
 */
#include "engine/render/shape_renderer.h"

namespace engine {

ShapeRenderer::ShapeRenderer(Shape shape, glm::vec3 size, Color color) : shape_(shape), color_(color) {
  set_size(size);
}

void ShapeRenderer::set_size(const glm::vec3& size) {
  size_ = size;
  set_localBounds({glm::vec3(0.0f), size * 0.5f});
}

}  // namespace engine
