#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/present/gl_program.h"
#include "engine/render/shape_renderer.h"

namespace engine {

// Triangles (position, normal) of a shape filling the unit box around the origin. Capsules and
// cylinders run along `axis` (0 x, 1 y, 2 z); a plane lies in x-z, a quad in x-y.
std::vector<float> BuildShapeTriangles(Shape shape, int axis);

// The drawable unit shapes, built once per GL context.
class ShapeMeshes {
 public:
  ShapeMeshes();
  // Draws the unit shape; the caller has set the program's uniforms. Capsules and cylinders take
  // the axis they run along; other shapes ignore it.
  void Draw(Shape shape, int axis) const;

 private:
  struct Mesh {
    std::unique_ptr<GlVertexArray> vertices;
    int count = 0;
  };
  const Mesh& Find(Shape shape, int axis) const;

  std::vector<Mesh> meshes_;  // per shape, capsules and cylinders once per axis
};

// The axis a box of this size is longest along.
int LongestAxis(const glm::vec3& size);

}  // namespace engine
