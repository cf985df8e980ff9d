#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/present/gl_program.h"

namespace engine {

// Collects the screen's textured, coloured triangles in screen pixels (origin lower left) and
// draws them in the order given, breaking the batch only where the texture changes.
class UiBatch {
 public:
  UiBatch();
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  void Begin(glm::vec2 screenSize);
  // Corners lower-left, upper-left, upper-right, lower-right, with their texture coordinates;
  // texture 0 draws the plain colour.
  void Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, const Color& color,
            GLuint texture = 0);
  void Triangle(const std::array<glm::vec2, 3>& points, const Color& color);
  // Flushes what is left.
  void End();

 private:
  void Vertex(glm::vec2 position, glm::vec2 uv, const Color& color);
  void UseTexture(GLuint texture);
  void Flush();

  GlProgram program_;
  GlVertexArray vertices_;
  GLuint white_ = 0;
  GLuint texture_ = 0;
  std::vector<float> data_;
};

}  // namespace engine
