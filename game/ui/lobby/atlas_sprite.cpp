#include "game/ui/lobby/atlas_sprite.h"

namespace UI {

engine::SpritePtr AtlasSprite(const std::shared_ptr<const engine::SpriteAtlas>& atlas, std::string_view spriteName) {
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace UI
