#pragma once

#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Arena";
  // Window size in window coordinates: portrait, half the 1080x1920 screen.
  int width = 540;
  int height = 960;
  bool resizable = true;
  // Waits for the display's refresh on swap; off when the frame pacer keeps the time itself.
  bool vsync = false;
};

// A desktop window with an OpenGL 3.3 core context, current on the creating thread. Creating
// one starts SDL's video and event subsystems; a failure throws std::runtime_error.
class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether a window can be opened here (a display is reachable).
  static bool DisplayAvailable();

  SDL_Window* handle() const { return window_; }
  // In window coordinates (mouse positions).
  glm::ivec2 size() const;
  // In framebuffer pixels (differs from size() on high-density displays).
  glm::ivec2 drawableSize() const;
  void Swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
