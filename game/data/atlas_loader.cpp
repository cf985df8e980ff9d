#include "game/data/atlas_loader.h"

#include <string>

#include "engine/resources/resources.h"

namespace Data {

namespace {

std::shared_ptr<const engine::SpriteAtlas> Load(const char* name) {
  return engine::Resources::LoadSpriteAtlas(std::string("Atlas/") + name);
}

}  // namespace

void AtlasLoader::PrepareAtlas() {
  AnimalMixIconAtlas = Load(AnimalMixIconAtlasName);
  SwordCollectionIconAtlas = Load(SwordCollectionIconAtlasName);
  CollectionPanelAndIconAtlas = Load(CollectionPanelAndIconAtlasName);
  TrophyRankAtlas = Load(TrophyRankAtlasName);
}

}  // namespace Data
