/*
 * Renders a text once for each combination of string, font size and wrap width, and afterwards
 * returns the cached GL texture. Get stamps an entry with the current frame number; EndFrame
 * advances that number and deletes textures left unused too long. Fonts are opened once per size
 * and stay open until destruction. Get, EndFrame and the destructor make GL calls, so the context
 * must be current for them.
 */
#include "engine/present/text_cache.h"

#include <algorithm>
#include <stdexcept>

#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {
constexpr std::int64_t kKeptFrames = 180;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  // Opened once here, so a missing font fails at start-up rather than at the first text.
  if (Font(16) == nullptr) {
    // The destructor does not run when the constructor throws, so SDL_ttf is shut down here.
    TTF_Quit();
    throw std::runtime_error(std::string("UI font " ARENA_UI_FONT ": ") + TTF_GetError());
  }
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
  // Fonts have to be closed before TTF_Quit.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(ARENA_UI_FONT, pixelSize);
  if (font != nullptr) fonts_.emplace(pixelSize, font);
  return font;
}

const TextCache::Texture& TextCache::Get(const std::string& text, int pixelSize, int wrapWidth) {
  if (text.empty()) return none_;
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
  wrapWidth = std::max(wrapWidth, 0);
  Key key{text, pixelSize, wrapWidth};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return none_;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
  if (rendered == nullptr) return none_;
  // On a little-endian machine this format lies in memory as R, G, B, A, the byte order
  // glTexImage2D is told below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) return none_;
  Entry entry;
  entry.lastUsed = frame_;
  entry.texture.size = {rgba->w, rgba->h};
  glGenTextures(1, &entry.texture.id);
  glBindTexture(GL_TEXTURE_2D, entry.texture.id);
  // Surface rows may be padded, so GL gets the row length in pixels. It is context-wide state and
  // is reset after the upload so that later uploads are not skewed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  // Map entries do not move when others are added, so the reference holds until EndFrame drops
  // this entry.
  return entries_.emplace(std::move(key), entry).first->second.texture;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    // An entry last used in frame 10 survives until the counter reaches 191.
    if (frame_ - item.second.lastUsed <= kKeptFrames) return false;
    glDeleteTextures(1, &item.second.texture.id);
    return true;
  });
}

}  // namespace engine
