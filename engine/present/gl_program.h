#pragma once

#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine {

// A linked vertex + fragment shader program; a compile or link error throws std::runtime_error
// with the driver's log.
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

// A vertex array with one interleaved buffer.
class GlVertexArray {
 public:
  GlVertexArray();
  ~GlVertexArray();
  GlVertexArray(const GlVertexArray&) = delete;
  GlVertexArray& operator=(const GlVertexArray&) = delete;

  void Bind() const;
  // Float attribute `index` of `components`, at `offset` floats into a vertex of `stride` floats.
  void Attribute(GLuint index, int components, int stride, int offset) const;
  void Upload(const void* data, std::size_t bytes, GLenum usage) const;

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
};

}  // namespace engine
