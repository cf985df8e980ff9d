/*
 * Loads an atlas and hands back what it holds: a missing atlas counts as 0 sprites and a mismatch
 * is only logged, so the caller can receive fewer or more sprites than it asked for.
 */
#include "game/ui/fight/atlas_sprites.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace UI::Screen {

std::vector<engine::SpritePtr> AtlasSprites(const std::string& path, std::size_t count) {
  const auto atlas = engine::Resources::LoadSpriteAtlas(path);
  std::vector<engine::SpritePtr> sprites;
  if (atlas) sprites = atlas->sprites();
  if (sprites.size() != count) {
    engine::Log::Error("Sprite atlas " + path + " holds " + std::to_string(sprites.size()) + " sprites, not " +
                       std::to_string(count));
  }
  return sprites;
}

}  // namespace UI::Screen
