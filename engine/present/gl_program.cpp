/*
 * Wraps GL programs and vertex buffers in objects that own their GL names, created in constructors
 * and deleted in destructors, so the context must be current for both. A program compiles its two
 * shaders and links them, and a vertex array binds itself before it describes an attribute or
 * uploads data.
 */
#include "engine/present/gl_program.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {
GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra byte keeps the log terminated even when GL reports a length of 0.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  // Deleted before the throw, since the caller never receives the name.
  glDeleteShader(shader);
  throw std::runtime_error(std::string("shader compile: ") + log.data());
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // A destructor does not run for an object whose constructor throws, so the vertex shader must
    // be released here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL only flags attached shaders for deletion here and frees them once the program is gone.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  char log[1024] = {};
  glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
  glDeleteProgram(program_);
  throw std::runtime_error(std::string("shader link: ") + log);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GlVertexArray::GlVertexArray() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
}

GlVertexArray::~GlVertexArray() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlVertexArray::Bind() const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void GlVertexArray::Attribute(GLuint index, int components, int stride, int offset) const {
  // glVertexAttribPointer records the currently bound buffer in the currently bound vertex array,
  // so both must be this object's own.
  Bind();
  glEnableVertexAttribArray(index);
  // Stride and offset are counted in floats: 5 and 3 become 20 and 12 bytes.
  glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride * static_cast<GLsizei>(sizeof(float)),
                        reinterpret_cast<const void*>(static_cast<std::size_t>(offset) * sizeof(float)));
}

void GlVertexArray::Upload(const void* data, std::size_t bytes, GLenum usage) const {
  Bind();
  // Replaces the buffer's whole store, so the size may differ between uploads.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
}

}  // namespace engine
