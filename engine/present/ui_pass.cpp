/*
 * Walks the root overlay canvases each frame and turns their active elements into quads and
 * triangles for one UiBatch. Draw opens the batch, DrawTree recurses through each canvas and hands
 * an element's world corners to the method that fits each enabled component, and End sends what
 * remains. An element's rectangle travels as four corners, and positions inside it are fractions
 * from its lower-left corner, so rotated elements need no special case. Labels and texts arrive
 * from the text cache as textures and join the same batch as quads.
 */
#include "engine/present/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/present/name_color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_button.h"

namespace engine {

namespace {

using Corners = std::array<glm::vec2, 4>;

// Segments in a full turn, 7.5 degrees each; a partial radial fill uses a proportional share.
constexpr int kRadialSteps = 48;
constexpr float kSmallestLabel = 10.0f;  // screen pixels: a smaller name is shown by its first letter
const Corners kFullUv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};

// A point of the element's rectangle at fractions (u, v) from its lower-left corner.
glm::vec2 At(const Corners& c, float u, float v) { return c[0] + u * (c[3] - c[0]) + v * (c[1] - c[0]); }

// Cuts out the sub-rectangle between two fractions, keeping the corner order that Quad expects.
// Fractions below 0 or above 1 are valid and reach past the element's edges, as an oversized text
// does.
Corners Part(const Corners& c, glm::vec2 low, glm::vec2 high) {
  return {At(c, low.x, low.y), At(c, low.x, high.y), At(c, high.x, high.y), At(c, high.x, low.y)};
}

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

// The first character of a UTF-8 name.
std::string FirstLetter(const std::string& name) {
  if (name.empty()) return name;
  // The lead byte is taken unconditionally, then every continuation byte (binary 10xxxxxx) after
  // it. For a name starting with the bytes C3 A9, A9 & C0 is 80, so both bytes are kept and the
  // character is not cut in half.
  std::size_t length = 1;
  while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0u) == 0x80u) ++length;
  return name.substr(0, length);
}

}  // namespace

void UiPass::Draw(glm::vec2 screenSize, float pixelsPerUnit) {
  counts_ = {};
  pixelsPerUnit_ = pixelsPerUnit;
  batch_.Begin(screenSize);
  for (const Canvas* canvas : Canvas::RootOverlaysInDrawOrder()) {
    DrawTree(canvas->transform());
    ++counts_.canvases;
  }
  batch_.End();
  // Comes after End, since until then the batch may still hold triangles that refer to the cache's
  // textures.
  texts_.EndFrame();
}

void UiPass::DrawTree(const Transform& node) {
  // An inactive node ends the walk for its whole branch. A node that is active but has no
  // RectTransform draws nothing itself, yet its children are still visited.
  if (!node.owner().activeInHierarchy()) return;
  if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
    const auto world = rect->GetWorldCorners();
    const Corners corners{glm::vec2(world[0]), glm::vec2(world[1]), glm::vec2(world[2]), glm::vec2(world[3])};
    for (const auto& component : node.owner().components()) {
      if (!component->enabled()) continue;
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) DrawGraphic(*graphic, corners);
      if (const auto* stick = dynamic_cast<const Joystick*>(component.get())) DrawStick(*stick, corners);
      if (const auto* button = dynamic_cast<const VirtualButton*>(component.get())) DrawControlButton(*button, corners);
    }
  }
  // Children follow the node's own components, so they paint over their parent, and later siblings
  // paint over earlier ones.
  for (int i = 0; i < node.childCount(); ++i) DrawTree(*node.GetChild(i));
}

// Picks the drawing by the graphic's concrete type; a type not matched here becomes a plain tile
// of its colour. The count goes up even when the graphic turns out to be fully transparent.
void UiPass::DrawGraphic(const Graphic& graphic, const Corners& corners) {
  ++counts_.graphics;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    DrawImage(*image, corners);
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    DrawText(*text, corners);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    const Color tile = graphic.color() * NameColor(raw->texture());
    batch_.Quad(corners, kFullUv, tile);
  } else {
    batch_.Quad(corners, kFullUv, graphic.color());
  }
}

void UiPass::DrawImage(const Image& image, const Corners& corners) {
  Color tile = image.color();
  if (image.sprite()) tile = tile * NameColor(image.sprite()->name);
  // The fill amount matters only for the Filled type; other images are drawn whole. At zero or
  // below no tile is drawn, but a sprite's label still is.
  const float fill = image.type() == Image::Type::Filled ? image.fillAmount() : 1.0f;
  if (fill >= 1.0f) {
    batch_.Quad(corners, kFullUv, tile);
  } else if (fill > 0.0f) {
    switch (image.fillMethod()) {
      case Image::FillMethod::Horizontal: batch_.Quad(Part(corners, {0, 0}, {fill, 1}), kFullUv, tile); break;
      case Image::FillMethod::Vertical: batch_.Quad(Part(corners, {0, 0}, {1, fill}), kFullUv, tile); break;
      case Image::FillMethod::Radial360: {
        // Clockwise from the top, as a cooldown dial fills.
        const glm::vec2 center = At(corners, 0.5f, 0.5f);
        // Keeps the segments about as fine as in a full circle: a fill of 0.25 gives 12 steps, and
        // 0.01 gives ceil(0.48) = 1.
        const int steps = std::max(1, static_cast<int>(std::ceil(fill * kRadialSteps)));
        auto rim = [&](float turn) {
          const float angle = 2.0f * std::numbers::pi_v<float> * turn;
          // Sine on x and cosine on y start the sweep at the top and run it clockwise: turn 0 is
          // (0.5, 1), turn 0.25 is (1, 0.5). Because these are fractions of the rectangle, a
          // non-square element gets an ellipse.
          return At(corners, 0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle));
        };
        for (int i = 0; i < steps; ++i) {
          const float from = fill * static_cast<float>(i) / static_cast<float>(steps);
          const float to = fill * static_cast<float>(i + 1) / static_cast<float>(steps);
          batch_.Triangle({center, rim(from), rim(to)}, tile);
        }
        break;
      }
    }
  }
  if (image.sprite()) DrawLabel(image.sprite()->name, corners, tile);
}

void UiPass::DrawLabel(const std::string& name, const Corners& corners, const Color& tile) {
  const float width = glm::distance(corners[0], corners[3]);
  const float height = glm::distance(corners[0], corners[1]);
  // Counts bytes, so a character outside ASCII weighs more than one letter. The minimum of 1 keeps
  // an empty name from dividing by zero.
  const float letters = static_cast<float>(std::max<std::size_t>(name.size(), 1));
  // Takes the smaller of 0.3 of the height and the size at which the name fits the width,
  // reckoning 0.6 of the size per letter. In a 100 by 100 tile, six letters give min(30, 100 /
  // 3.6) = 27.8. In a tile 60 wide, twelve letters give at most 8.3, below the limit, so the first
  // letter is shown instead.
  float size = std::min(height * 0.3f, width / (letters * 0.6f));
  std::string shown = name;
  if (size < kSmallestLabel) {
    shown = FirstLetter(name);
    size = std::min(width, height) * 0.6f;
  }
  const TextCache::Texture& texture = texts_.Get(shown, static_cast<int>(std::lround(size * pixelsPerUnit_)), 0);
  // The batch reads id 0 as plain colour, so going on would paint a solid box in place of the
  // letters.
  if (texture.id == 0) return;
  // The texture is rendered in framebuffer pixels; dividing brings its size back to the units of
  // the corners.
  const glm::vec2 extent = glm::vec2(texture.size) / pixelsPerUnit_;
  // Centres the label: an extent of 40 in a width of 100 runs from 0.3 to 0.7. The lower bound of
  // 1 avoids dividing by zero on a collapsed rectangle.
  const glm::vec2 low = glm::vec2(0.5f) - 0.5f * extent / glm::max(glm::vec2(width, height), glm::vec2(1.0f));
  const glm::vec2 high = glm::vec2(1.0f) - low;
  // The lower corners take v = 1, which puts the texture's first row at the top of the quad.
  const Corners uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
  // The ink takes the tile's alpha, so the label fades together with its tile.
  batch_.Quad(Part(corners, low, high), uv, WithAlpha(ContrastingInk(tile), tile.a), texture.id);
}

void UiPass::DrawText(const Text& text, const Corners& corners) {
  const float width = glm::distance(corners[0], corners[3]);
  const float height = glm::distance(corners[0], corners[1]);
  // The wrap width is in framebuffer pixels, the same scale as the font size passed beside it.
  const int wrap = static_cast<int>(width * pixelsPerUnit_);
  const TextCache::Texture& texture = texts_.Get(text.text(), static_cast<int>(std::lround(text.fontSize() * pixelsPerUnit_)), wrap);
  if (texture.id == 0) return;
  ++counts_.texts;
  const glm::vec2 extent = glm::vec2(texture.size) / pixelsPerUnit_ / glm::max(glm::vec2(width, height), glm::vec2(1.0f));
  // Relies on the alignment values running row by row from the top left: 5 gives column 2 and row
  // 1, which is right and middle.
  const int alignment = static_cast<int>(text.alignment());
  const int column = alignment % 3;  // left, centre, right
  const int row = alignment / 3;     // top, middle, bottom
  glm::vec2 low;
  low.x = column == 0 ? 0.0f : column == 1 ? 0.5f - extent.x * 0.5f : 1.0f - extent.x;
  // Fractions grow upward, so top alignment subtracts the text's height from 1. A top-aligned text
  // 1.2 times as tall as its box starts at -0.2 and runs out below the box rather than above it.
  low.y = row == 0 ? 1.0f - extent.y : row == 1 ? 0.5f - extent.y * 0.5f : 0.0f;
  const Corners uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
  batch_.Quad(Part(corners, low, low + extent), uv, text.color(), texture.id);
}

void UiPass::DrawStick(const Joystick& stick, const Corners& corners) {
  const float range = stick.handleRange();
  if (!stick.isHeld()) {
    // Where a finger would start it: a faint ring in the middle of its area.
    Disc(At(corners, 0.5f, 0.5f), range, Color{1.0f, 1.0f, 1.0f, 0.15f});
    return;
  }
  Disc(stick.center(), range, Color{1.0f, 1.0f, 1.0f, 0.25f});
  // Drawn second so that the knob lies over the ring. A direction of length 1 puts the knob's
  // centre on the ring's edge, and a zero direction puts it in the middle.
  Disc(stick.center() + stick.direction() * range, range * 0.45f, Color{1.0f, 1.0f, 1.0f, 0.6f});
}

void UiPass::DrawControlButton(const VirtualButton& button, const Corners& corners) {
  // An on-screen control button drawn by nothing of its own still shows where it is.
  if (button.GetComponent<Graphic>()) return;
  // Half the shorter side, so the disc stays inside the rectangle.
  const float radius = 0.5f * std::min(glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1]));
  Disc(At(corners, 0.5f, 0.5f), radius, Color{1.0f, 1.0f, 1.0f, button.isPressed() ? 0.6f : 0.3f});
}

// Draws a fan of triangles around the centre. Neighbours share an edge without overlapping, so a
// translucent disc blends evenly; the last segment ends at a full turn and closes the circle.
void UiPass::Disc(glm::vec2 center, float radius, const Color& color) {
  for (int i = 0; i < kRadialSteps; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRadialSteps;
    const float b = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kRadialSteps;
    batch_.Triangle({center, center + radius * glm::vec2(std::cos(a), std::sin(a)),
                     center + radius * glm::vec2(std::cos(b), std::sin(b))},
                    color);
  }
}

}  // namespace engine
