#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/data/blueprint_data.h"
#include "game/gameplay/character/models/body_part.h"

namespace Gameplay::Character::Enemy {
class Enemy;
}

namespace Gameplay::Enemy::Body {

// Dresses a bot: as many animal parts as the player wears, shifted by the bot's rarity
// difference, drawn from the whole body-part table onto kinds chosen at random; the plain human
// part on every other arm, body, head and leg, nothing on another wing or tail.
class EnemyBodyPartController : public engine::Component {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;
  static constexpr int MaxParts = 6;

  // Set on the template, every model hidden.
  std::vector<Gameplay::Player::MixAnimal::BodyPart> bodyParts;
  engine::Ref<Gameplay::Character::Enemy::Enemy> enemy;
  // What the bot wears; the status adds it up.
  std::vector<AnimalMixClass> currentBodyPart;

  // Draws the parts and shows their models; the head model's renderer goes to the bot's
  // head-renderer holder. A missing table row or model stops the set-up (throws).
  void ShowBodyPart(int rarityDif);
  std::vector<AnimalMixClass> ValidateBodyPartToAssign(int rarityDif) const;
  static std::vector<std::string> GetBodyPartNameList();
  static AnimalMixClass GetBaseAnimalMixClass(const std::string& bodyPartName);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Enemy::Body
