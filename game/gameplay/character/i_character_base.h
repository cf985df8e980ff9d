#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Gameplay::Character::Player {
class AnimatorHelper;
class CharacterStatus;
class CharacterLevelController;
}  // namespace Gameplay::Character::Player
namespace Gameplay::Character::Vfx {
class VfxHelper;
}
namespace Gameplay::Enemy::Body {
class HeadRendererHelper;
}
namespace UI::HealthBar {
class HealthBar;
}

namespace Gameplay::Character {

// What every fighter of a fight offers, the player's and each bot: hit code, items, crystals and
// health bars work on this and never on the concrete fighter. The fighter's object carries its
// collider and this interface together, so a touched collider leads to its fighter.
class ICharacterBase {
 public:
  virtual ~ICharacterBase() = default;

  virtual engine::Ref<Player::AnimatorHelper> AnimatorHelper() const = 0;
  // A bot's is its EnemyStatus.
  virtual engine::Ref<Player::CharacterStatus> CharacterStatus() const = 0;
  // Its followAnchor is where the fighter's floating damage and heal numbers appear.
  virtual engine::Ref<::UI::HealthBar::HealthBar> HealthBar() const = 0;
  virtual engine::Ref<Player::CharacterLevelController> CharacterLevelController() const = 0;
  virtual engine::Ref<Vfx::VfxHelper> VfxHelper() const = 0;
  // A bot's head-renderer holder; none for the player's fighter.
  virtual std::shared_ptr<::Gameplay::Enemy::Body::HeadRendererHelper> HeadRendererHelper() const = 0;
  // None once the fighter's object is destroyed.
  virtual engine::Ref<engine::Transform> GetCurrentTransform() const = 0;
  virtual void EnableAllProperties() = 0;
  // The fighter's death; called once, by the hit that empties its health.
  virtual void DisableAllProperties() = 0;
  // `enemy` has just struck this fighter; sent before the damage is applied.
  virtual void GetHit(const engine::Ref<ICharacterBase>& enemy) = 0;

 protected:
  ICharacterBase() = default;
  ICharacterBase(const ICharacterBase&) = default;
  ICharacterBase& operator=(const ICharacterBase&) = default;
};

// A fighter that a hit can push away.
class IKnockBackable {
 public:
  virtual ~IKnockBackable() = default;

  // A world-space force; by default nothing happens.
  virtual void GetKnockedBack(const glm::vec3& /*force*/) {}

 protected:
  IKnockBackable() = default;
  IKnockBackable(const IKnockBackable&) = default;
  IKnockBackable& operator=(const IKnockBackable&) = default;
};

}  // namespace Gameplay::Character
