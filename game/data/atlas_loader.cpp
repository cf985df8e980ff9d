/*
 * Looks up sprite atlases under "Atlas/" by name and stores the results; calling PrepareAtlas
 * again replaces the pointers, while a copy of an old shared pointer keeps its atlas alive.
 */
#include "game/data/atlas_loader.h"

#include <string>

#include "engine/resources/resources.h"

namespace Data {

std::shared_ptr<const engine::SpriteAtlas> AtlasLoader::LoadAtlas(const char* name) {
  return engine::Resources::LoadSpriteAtlas(std::string("Atlas/") + name);
}

void AtlasLoader::PrepareAtlas() {
  AnimalMixIconAtlas = LoadAtlas(AnimalMixIconAtlasName);
  SwordCollectionIconAtlas = LoadAtlas(SwordCollectionIconAtlasName);
  CollectionPanelAndIconAtlas = LoadAtlas(CollectionPanelAndIconAtlasName);
  TrophyRankAtlas = LoadAtlas(TrophyRankAtlasName);
  prepared_ = true;
}

}  // namespace Data
