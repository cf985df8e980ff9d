#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/sprite_atlas.h"

namespace UI {

// The sprite of that name in the atlas; none when the atlas is not loaded or lacks the name.
engine::SpritePtr AtlasSprite(const std::shared_ptr<const engine::SpriteAtlas>& atlas, std::string_view spriteName);

// From the prepared atlases: a body part's icon by its IconName, a sword's by its WeaponID + 1.
engine::SpritePtr BodyPartIcon(std::string_view iconName);
engine::SpritePtr SwordIcon(int weaponId);

}  // namespace UI
