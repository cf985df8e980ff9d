/*
 * Gives other code access to a bot's parts and carries out its death. The head renderer holder is
 * a shared pointer, made anew for each constructed or copied bot, so that no two bots write to the
 * same one.
 */
#include "game/gameplay/arena/enemy.h"

#include "game/gameplay/arena/enemy_status.h"
#include "game/gameplay/arena/head_renderer_helper.h"
#include "game/gameplay/character/animator_helper.h"
#include "game/gameplay/character/character_level_controller.h"
#include "game/gameplay/character/vfx_helper.h"
#include "game/ui/fight/health_bar.h"

namespace Gameplay::Character::Enemy {

Enemy::Enemy() : headRendererHelper_(std::make_shared<::Gameplay::Enemy::Body::HeadRendererHelper>()) {}

// Written out because a default copy would share the holder. target and knockBackForce are not in
// the list, so a copy starts with no target and zero force; a new field that copies should keep
// must be added here.
Enemy::Enemy(const Enemy& other)
    : engine::Component(other),
      ICharacterBase(other),
      IKnockBackable(other),
      disableOnDie(other.disableOnDie),
      animatorHelper(other.animatorHelper),
      characterStatus(other.characterStatus),
      healthBar(other.healthBar),
      characterLevelController(other.characterLevelController),
      vfxHelper(other.vfxHelper),
      headRendererHelper_(std::make_shared<::Gameplay::Enemy::Body::HeadRendererHelper>()) {}

// Defined here because the header only forward-declares EnemyStatus, and converting to the base
// status needs the full class.
engine::Ref<Gameplay::Character::Player::CharacterStatus> Enemy::CharacterStatus() const { return characterStatus; }

engine::Ref<engine::Transform> Enemy::GetCurrentTransform() const {
  // A caller still holding a destroyed bot gets an empty reference instead of a transform.
  if (IsDestroyed()) return {};
  return owner().transformRef();
}

void Enemy::DisableAllProperties() {
  // The effect is started first, before the bot's object is given up for destruction.
  vfxHelper->PlayDieVfx();
  engine::Destroy(gameObject());
  ToggleAllProperties(false);
}

void Enemy::ToggleAllProperties(bool isTrue) { disableOnDie->SetActive(isTrue); }

void Enemy::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(disableOnDie);
  map.Remap(animatorHelper);
  map.Remap(characterStatus);
  map.Remap(healthBar);
  map.Remap(characterLevelController);
  map.Remap(vfxHelper);
}

}  // namespace Gameplay::Character::Enemy
