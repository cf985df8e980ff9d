#pragma once

#include <string_view>

namespace engine {

// Linear RGBA colour, components 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  friend bool operator==(const Color&, const Color&) = default;
};

// "#RRGGBB" or "#RRGGBBAA". Returns false (and leaves `out` all zero) when unparsable.
bool TryParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine
