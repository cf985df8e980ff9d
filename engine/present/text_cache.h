#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Texts rendered by SDL_ttf with the UI font (DejaVu Sans) into white, alpha-blended textures,
// kept while they are drawn: a text not drawn for a few seconds of frames is dropped.
class TextCache {
 public:
  struct Texture {
    GLuint id = 0;
    glm::ivec2 size{0};  // pixels
  };

  // Throws std::runtime_error when the font cannot be opened.
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // `pixelSize` is the font's height in framebuffer pixels; lines wrap at `wrapWidth` pixels
  // (0: only at line breaks). An empty text gives no texture (id 0).
  const Texture& Get(const std::string& text, int pixelSize, int wrapWidth);
  // Drops what has not been drawn lately; call once per frame.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Texture texture;
    std::int64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int>;

  TTF_Font* Font(int pixelSize);

  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
  Texture none_;
};

}  // namespace engine
