#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Character::Enemy {

class EnemyStatus;

// A computer-controlled fighter's root component. This holds its components and answers the
// fighter contract with them; the state machine, sight, attack range and the fight signals come
// with the bot's own code.
class Enemy : public engine::Component, public ICharacterBase, public IKnockBackable {
 public:
  Enemy();
  // The copy gets a head-renderer holder of its own and no target.
  Enemy(const Enemy& other);

  // Set on the template.
  engine::Ref<engine::GameObject> disableOnDie;
  engine::Ref<Gameplay::Character::Player::AnimatorHelper> animatorHelper;
  engine::Ref<EnemyStatus> characterStatus;
  engine::Ref<::UI::HealthBar::HealthBar> healthBar;
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> characterLevelController;
  engine::Ref<Gameplay::Character::Vfx::VfxHelper> vfxHelper;

  // The fighter this bot goes after.
  engine::Ref<ICharacterBase> target;
  glm::vec3 knockBackForce{0.0f};

  engine::Ref<Gameplay::Character::Player::AnimatorHelper> AnimatorHelper() const override { return animatorHelper; }
  engine::Ref<Gameplay::Character::Player::CharacterStatus> CharacterStatus() const override;
  engine::Ref<::UI::HealthBar::HealthBar> HealthBar() const override { return healthBar; }
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> CharacterLevelController() const override {
    return characterLevelController;
  }
  engine::Ref<Gameplay::Character::Vfx::VfxHelper> VfxHelper() const override { return vfxHelper; }
  std::shared_ptr<::Gameplay::Enemy::Body::HeadRendererHelper> HeadRendererHelper() const override {
    return headRendererHelper_;
  }
  engine::Ref<engine::Transform> GetCurrentTransform() const override;
  void EnableAllProperties() override { ToggleAllProperties(true); }
  // The bot's death: the death effect stays behind and the bot's object is destroyed.
  void DisableAllProperties() override;
  void GetHit(const engine::Ref<ICharacterBase>& enemy) override { target = enemy; }
  void GetKnockedBack(const glm::vec3& force) override { knockBackForce = force; }

  void ToggleAllProperties(bool isTrue);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  std::shared_ptr<::Gameplay::Enemy::Body::HeadRendererHelper> headRendererHelper_;
};

}  // namespace Gameplay::Character::Enemy
