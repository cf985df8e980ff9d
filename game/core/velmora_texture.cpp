/*
 * Derives shader property names from enum values by taking the value's name from a table and
 * shortening parts of it.
 */
#include "game/core/velmora_texture.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the enum's numeric value, so the order must match VelmoraTexture exactly.
constexpr std::array<const char*, 15> kNames = {
    "MainTexture",   "SpecularMap",   "EmissiveMap",   "DetailMap",            "LightmapTex",
    "MatCapTexture", "NormalMap",     "Layer1Texture", "Layer2Texture",        "Layer3Texture",
    "TransparencyMaskText",           "HeightColorsTex", "ShadowOverlayTex",   "TopTex",
    "NormalTopTex",
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Searching resumes after the inserted text, so a replacement is never scanned again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// at() throws std::out_of_range for a value outside the table.
const char* ToString(VelmoraTexture texture) { return kNames.at(static_cast<std::size_t>(texture)); }

std::string TexturePropertyName(VelmoraTexture texture) {
  std::string name = ToString(texture);
  ReplaceAll(name, "Texture", "Tex");
  ReplaceAll(name, "Map", "Tex");
  return "_" + name;
}
