#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/present/text_cache.h"
#include "engine/present/ui_batch.h"

namespace engine {

class Graphic;
class Image;
class Joystick;
class RawImage;
class Text;
class Transform;
class VirtualButton;

// What the UI pass drew in its last frame.
struct UiPassCounts {
  int canvases = 0;
  int graphics = 0;
  int texts = 0;
};

// Draws the current runtime's screen-space canvases over the world, lowest sorting order first
// and each in hierarchy order (children over their parent): plain graphics as tiles of their
// colour, images with a sprite as a tile coloured for the sprite with its name (or its first
// letter where the name does not fit) and their fill amount, texts in the UI font, the stick (a
// faint ring where it waits, the stick under the finger while held) and on-screen buttons that
// have no picture of their own.
class UiPass {
 public:
  // `screenSize` in screen pixels; `pixelsPerUnit`: framebuffer pixels per screen pixel, so texts
  // are rendered sharp at the window's size.
  void Draw(glm::vec2 screenSize, float pixelsPerUnit);
  const UiPassCounts& counts() const { return counts_; }

 private:
  using Corners = std::array<glm::vec2, 4>;

  void DrawTree(const Transform& node);
  void DrawGraphic(const Graphic& graphic, const Corners& corners);
  void DrawImage(const Image& image, const Corners& corners);
  void DrawLabel(const std::string& name, const Corners& corners, const Color& tile);
  void DrawText(const Text& text, const Corners& corners);
  void DrawStick(const Joystick& stick, const Corners& corners);
  void DrawControlButton(const VirtualButton& button, const Corners& corners);
  void Disc(glm::vec2 center, float radius, const Color& color);

  UiBatch batch_;
  TextCache texts_;
  float pixelsPerUnit_ = 1.0f;
  UiPassCounts counts_;
};

}  // namespace engine
