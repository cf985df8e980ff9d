#include "engine/present/name_color.h"

#include <cstdint>

namespace engine {

Color NameColor(std::string_view name) {
  // FNV-1a: the same name gives the same colour on every platform and run.
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  auto channel = [hash](int shift) { return 0.3f + static_cast<float>((hash >> shift) & 0xFFu) / 255.0f * 0.6f; };
  return {channel(0), channel(8), channel(16), 1.0f};
}

Color ContrastingInk(const Color& background) {
  const float luminance = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
  return luminance > 0.55f ? Color::Black() : Color::White();
}

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
