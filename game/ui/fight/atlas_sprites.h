#pragma once

#include <string>
#include <vector>

#include "engine/resources/sprite.h"

namespace UI::Screen {

// The sprites of the atlas at `path` ("Atlas/ArenaMapAtlas") in the manifest's order; the
// template that asks expects `count` of them and logs an error naming the atlas otherwise.
std::vector<engine::SpritePtr> AtlasSprites(const std::string& path, std::size_t count);

}  // namespace UI::Screen
