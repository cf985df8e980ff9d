#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/present/gl_program.h"
#include "engine/present/shape_mesh.h"

namespace engine {

class Camera;

// What the world pass drew in its last frame.
struct WorldPassCounts {
  int shapes = 0;      // renderers drawn as lit shapes
  int colliders = 0;   // static map boxes without a renderer of their own
  int billboards = 0;  // particles and trail points
};

// Draws the current runtime's world from its main camera into the bound framebuffer, as simple
// lit shapes: every visible renderer by its shape and colour (times its material's colour), the
// static solid boxes of the map that have no renderer (floor and walls), particles and trail
// points as camera-facing squares. Nothing is drawn without a main camera.
class WorldPass {
 public:
  WorldPass();

  void Draw();
  const WorldPassCounts& counts() const { return counts_; }

 private:
  struct ShapeDraw {
    Shape shape;
    int axis;
    glm::mat4 model;
    Color color;
  };

  void Collect(const Camera& camera);
  void CollectColliders(const Camera& camera);
  void CollectBillboards();
  void AddBillboard(const glm::vec3& center, float size, const Color& color);
  void DrawShapes(const glm::mat4& viewProjection, bool translucent);
  void DrawBillboards(const glm::mat4& viewProjection);

  GlProgram litProgram_;
  GlProgram flatProgram_;
  ShapeMeshes meshes_;
  GlVertexArray billboardVertices_;

  std::vector<ShapeDraw> shapes_;
  std::vector<float> billboards_;  // triangles: position, colour
  glm::vec3 cameraRight_{1.0f, 0.0f, 0.0f};
  glm::vec3 cameraUp_{0.0f, 1.0f, 0.0f};
  WorldPassCounts counts_;
};

}  // namespace engine
