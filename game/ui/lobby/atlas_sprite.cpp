/*
 * Looks up sprites by name, guarding against an atlas that is not there, and builds the names used
 * in two shared icon atlases.
 */
#include "game/ui/lobby/atlas_sprite.h"

#include <string>

#include "game/data/atlas_loader.h"

namespace UI {

engine::SpritePtr AtlasSprite(const std::shared_ptr<const engine::SpriteAtlas>& atlas, std::string_view spriteName) {
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

engine::SpritePtr BodyPartIcon(std::string_view iconName) {
  return AtlasSprite(Data::AtlasLoader::Instance().AnimalMixIconAtlas, iconName);
}

engine::SpritePtr SwordIcon(int weaponId) {
  // The name is the id plus one as text: id 0 gives "1", id 4 gives "5".
  return AtlasSprite(Data::AtlasLoader::Instance().SwordCollectionIconAtlas, std::to_string(weaponId + 1));
}

}  // namespace UI
