/*
 * Copies the given sprites, stamps each with the atlas's name, and shares one object between the
 * ordered list and the name lookup.
 */
#include "engine/resources/sprite_atlas.h"

#include <memory>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, const std::vector<Sprite>& sprites) : name_(std::move(name)) {
  for (Sprite sprite : sprites) {
    sprite.atlas = name_;
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    // emplace leaves an existing name alone, so a later duplicate is listed and counted but not
    // found by name.
    byName_.emplace(shared->name, shared);
    sprites_.push_back(std::move(shared));
  }
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
  auto it = byName_.find(std::string(spriteName));
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace engine
