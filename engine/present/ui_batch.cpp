/*
 * Gathers coloured, textured triangles in one float array and hands them to OpenGL in as few draws
 * as their order allows. A frame runs Begin, then Quad and Triangle calls in painting order, then
 * End. UseTexture flushes the pending triangles before it switches, so the texture stays the same
 * within a draw and later shapes still cover earlier ones. Plain colours go through the same
 * shader by sampling a single white texel.
 */
#include "engine/present/ui_batch.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Two floats of position, two of texture coordinate, four of colour. The attribute offsets in the
// constructor, the order in Vertex and the division in Flush all depend on this layout.
constexpr int kFloatsPerVertex = 8;
}  // namespace

UiBatch::UiBatch() : program_(kVertex, kFragment) {
  vertices_.Attribute(0, 2, kFloatsPerVertex, 0);
  vertices_.Attribute(1, 2, kFloatsPerVertex, 2);
  vertices_.Attribute(2, 4, kFloatsPerVertex, 4);
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiBatch::~UiBatch() { glDeleteTextures(1, &white_); }

void UiBatch::Begin(glm::vec2 screenSize) {
  data_.clear();
  texture_ = white_;
  program_.Use();
  const glm::mat4 projection = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y);
  glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  // With no depth test, submission order alone decides what is on top.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void UiBatch::Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, const Color& color,
                   GLuint texture) {
  // Returning before UseTexture keeps an invisible quad from splitting the batch.
  if (color.a <= 0.0f) return;
  UseTexture(texture);
  for (int i : {0, 1, 2, 0, 2, 3}) Vertex(corners[static_cast<std::size_t>(i)], uvs[static_cast<std::size_t>(i)], color);
}

void UiBatch::Triangle(const std::array<glm::vec2, 3>& points, const Color& color) {
  if (color.a <= 0.0f) return;
  UseTexture(0);
  for (const glm::vec2& point : points) Vertex(point, glm::vec2(0.5f), color);
}

void UiBatch::End() {
  Flush();
  glDisable(GL_BLEND);
}

void UiBatch::Vertex(glm::vec2 position, glm::vec2 uv, const Color& color) {
  data_.insert(data_.end(), {position.x, position.y, uv.x, uv.y, color.r, color.g, color.b, color.a});
}

void UiBatch::UseTexture(GLuint texture) {
  const GLuint wanted = texture == 0 ? white_ : texture;
  if (wanted == texture_) return;
  // Must come before the assignment, because Flush binds texture_ for the triangles already
  // collected.
  Flush();
  texture_ = wanted;
}

void UiBatch::Flush() {
  if (data_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  vertices_.Upload(data_.data(), data_.size() * sizeof(float), GL_STREAM_DRAW);
  // One quad is 48 floats, so 48 / 8 = 6 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data_.size() / kFloatsPerVertex));
  data_.clear();
}

}  // namespace engine
