/*
 * Reads material properties with find rather than operator[], so asking for a missing one returns
 * a default and never adds it to the maps.
 */
#include "engine/render/material.h"

namespace engine {

// A texture slot made by setting only its offset counts too.
bool Material::HasProperty(int id) const {
  return floats_.count(id) > 0 || colors_.count(id) > 0 || textures_.count(id) > 0;
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(int id) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? Color::Clear() : it->second;
}

TexturePtr Material::GetTexture(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.texture;
}

glm::vec2 Material::GetTextureOffset(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

}  // namespace engine
