/*
 * Finds the fighter behind a collider and answers identity and health questions from the fighter's
 * status.
 */
#include "game/gameplay/arena/bots/fighter_of_collider.h"

#include <string>

#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/character/status/character_status.h"

namespace Gameplay::Character::Enemy {

namespace {
// Must match the layer name set on the fighters' root objects.
constexpr const char* kCharacterLayer = "Character";
}  // namespace

engine::Ref<ICharacterBase> FighterOfCollider(const engine::Collider& other) {
  auto& object = other.owner();
  // Sight and attack volumes are on another layer, so they end here without an error in the log.
  if (object.layer() != engine::Layers::NameToLayer(kCharacterLayer)) return {};
  auto fighter = object.GetComponent<ICharacterBase>();
  // A scene set-up fault: every object on that layer is a fighter.
  if (!fighter) engine::Log::Error("No fighter on the \"Character\" object " + object.name());
  return fighter;
}

bool IsSelf(const Enemy& bot, const ICharacterBase& fighter) {
  return fighter.CharacterStatus()->charId == bot.characterStatus->charId;
}

int RemainingHealth(const ICharacterBase& fighter) {
  const auto status = fighter.CharacterStatus();
  // The result is not held at zero, so it goes negative once MinusHealth exceeds Health.
  return status->Health - status->MinusHealth;
}

}  // namespace Gameplay::Character::Enemy
