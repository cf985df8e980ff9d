#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// 8-bit RGBA pixels, rows from the top.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // (x, y) from the upper-left corner.
  Color At(int x, int y) const;
};

// Writes the image as a PNG file; throws std::runtime_error when the file cannot be written.
void WritePng(const RgbaImage& image, const std::filesystem::path& path);

}  // namespace engine
