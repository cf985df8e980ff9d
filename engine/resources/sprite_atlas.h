#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/sprite.h"

namespace engine {

// Sprites by name, each with its native size. The same name always gives the same sprite object.
class SpriteAtlas {
 public:
  // When two sprites share a name, the first one is found.
  SpriteAtlas(std::string name, const std::vector<Sprite>& sprites);

  const std::string& name() const { return name_; }
  // None when the atlas holds no sprite of that name (exact, case-sensitive).
  SpritePtr GetSprite(std::string_view spriteName) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // In the manifest's order.
  const std::vector<SpritePtr>& sprites() const { return sprites_; }

 private:
  std::string name_;
  std::vector<SpritePtr> sprites_;
  std::unordered_map<std::string, SpritePtr> byName_;
};

}  // namespace engine
