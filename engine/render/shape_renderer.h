#pragma once

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace engine {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// A renderer that stands for a model by a primitive shape, its size and a colour: what a window
// draws until real meshes exist. The local bounds follow the size.
class ShapeRenderer : public Renderer {
 public:
  explicit ShapeRenderer(Shape shape = Shape::Box, glm::vec3 size = glm::vec3(1.0f), Color color = Color::White());

  Shape shape() const { return shape_; }
  void set_shape(Shape shape) { shape_ = shape; }
  glm::vec3 size() const { return size_; }
  void set_size(const glm::vec3& size);
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }

 private:
  Shape shape_;
  glm::vec3 size_;
  Color color_;
};

// A static model.
class MeshRenderer final : public ShapeRenderer {
 public:
  using ShapeRenderer::ShapeRenderer;
};

// A model deformed by a skeleton (drawn like a static one for now).
class SkinnedMeshRenderer final : public ShapeRenderer {
 public:
  using ShapeRenderer::ShapeRenderer;
};

}  // namespace engine
