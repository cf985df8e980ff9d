#pragma once

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/present/game_window.h"

namespace present_test {

// The sky behind the world, where nothing is drawn.
inline const engine::Color kSky{0.42f, 0.62f, 0.82f, 1.0f};

// One game window for the whole test program (one GL context), at the default portrait size of
// 540 x 960: half the 1080 x 1920 screen. Its sound is tested apart.
struct SharedWindow {
  engine::GameWindow game{engine::GameWindowOptions{.window = {}, .personPlays = true, .sound = false}};
  engine::FrameRenderer& renderer = game.renderer();

  static SharedWindow& Get() {
    static SharedWindow shared;
    return shared;
  }

  // Draws the current runtime's frame and returns what the screen shows.
  engine::RgbaImage Render() {
    renderer.Draw(game.window().drawableSize());
    engine::RgbaImage image = renderer.Capture();
    game.window().Swap();
    return image;
  }
};

// Keeps the image where a person can look at it: $ARENA_TEST_IMAGES/<name>.png.
inline void KeepImage(const engine::RgbaImage& image, const std::string& name) {
  const char* folder = std::getenv("ARENA_TEST_IMAGES");
  if (folder == nullptr || *folder == '\0') return;
  std::filesystem::create_directories(folder);
  engine::WritePng(image, std::filesystem::path(folder) / (name + ".png"));
}

// The image pixel showing screen point (x, y) of the 1080 x 1920 screen (origin lower left).
inline engine::Color ScreenPixel(const engine::RgbaImage& image, glm::vec2 screen) {
  const int x = static_cast<int>(screen.x / 1080.0f * static_cast<float>(image.width));
  const int y = static_cast<int>((1.0f - screen.y / 1920.0f) * static_cast<float>(image.height));
  return image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Window coordinates of a screen point: the 540 x 960 window shows the 1080 x 1920 screen at half
// size, its rows from the top.
inline glm::vec2 WindowPoint(glm::vec2 screen) { return {screen.x * 0.5f, (1920.0f - screen.y) * 0.5f}; }

// A left-button mouse event at a screen point, into SDL's queue as the window would send it.
inline void PushMouse(Uint32 type, glm::vec2 screen) {
  const glm::vec2 at = WindowPoint(screen);
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
  }
  SDL_PushEvent(&event);
}

}  // namespace present_test
