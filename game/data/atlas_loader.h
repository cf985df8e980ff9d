#pragma once

#include <memory>

#include "engine/resources/sprite_atlas.h"
#include "game/core/project_singleton.h"

namespace Data {

// The four sprite atlases the collection, reward and trophy screens take their icons from:
// body-part icons by IconName, sword icons by WeaponID + 1, rarity panels "panel_<rarity>" and
// slot icons "ic_<slot>" (lower case), and rank badges by rank name.
class AtlasLoader : public Utils::Pattern::ProjectSingleton<AtlasLoader> {
 public:
  static constexpr const char* AnimalMixIconAtlasName = "AnimalMixIconAtlas";
  static constexpr const char* SwordCollectionIconAtlasName = "SwordCollectionIconAtlas";
  static constexpr const char* CollectionPanelAndIconAtlasName = "CollectionPanelAndIconAtlas";
  static constexpr const char* TrophyRankAtlasName = "TrophyRankAtlas";

  AtlasLoader() = default;

  // Empty until PrepareAtlas, and when the resource is missing or is no sprite atlas.
  std::shared_ptr<const engine::SpriteAtlas> AnimalMixIconAtlas;
  std::shared_ptr<const engine::SpriteAtlas> SwordCollectionIconAtlas;
  std::shared_ptr<const engine::SpriteAtlas> CollectionPanelAndIconAtlas;
  std::shared_ptr<const engine::SpriteAtlas> TrophyRankAtlas;

  // (Re)loads the four atlases from "Atlas/", in the order above.
  void PrepareAtlas();
  // One atlas from "Atlas/" by its name, for screens built before the atlases are prepared.
  static std::shared_ptr<const engine::SpriteAtlas> LoadAtlas(const char* name);
  // PrepareAtlas has run (a missing atlas stays empty all the same).
  bool Prepared() const { return prepared_; }

 private:
  bool prepared_ = false;
};

}  // namespace Data
