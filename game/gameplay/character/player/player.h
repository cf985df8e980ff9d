#pragma once

#include <any>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "game/core/mono_singleton.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Player::MixAnimal {
class BodyPartController;
}
namespace Gameplay::Player::Weapon {
class WeaponEquipController;
}
namespace Gameplay::Character::Player::Weapon::Sword {
class UseWeaponController;
}

namespace Gameplay::Character::Player {

class ThirdPersonController;
class ImpactReceiver;

// The player's fighter, a scene singleton: the one object the player steers in the fight and,
// as the display model, in the lobby. In the fight it stands still without its bar until
// "StartFightSignal" and again after "EndFightSignal"; when its health runs out it leaves the
// fight and 2000 ms later hands over to the revive screen; a revive activates it again, and it
// then fights on with the bazooka.
class Player : public Utils::Pattern::MonoSingleton<Player>, public ICharacterBase, public IKnockBackable {
 public:
  static constexpr const char* kFullTypeName = "Gameplay.Character.Player.Player";
  // Scaled time from the death to the revive screen.
  static constexpr int ReviveScreenDelayMs = 2000;
  // The force every knock-back of the player is given, whatever the hit sends.
  static constexpr float KnockBackForce = 30.0f;

  // Set on the template.
  bool isInLobby = false;
  // Shown only while the fighter fights.
  engine::Ref<engine::GameObject> disableOnDie;
  engine::Ref<Gameplay::Character::Player::AnimatorHelper> animatorHelper;
  engine::Ref<Gameplay::Character::Player::CharacterStatus> characterStatus;
  engine::Ref<::UI::HealthBar::HealthBar> healthBar;
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> characterLevelController;
  engine::Ref<Gameplay::Character::Vfx::VfxHelper> vfxHelper;
  engine::Ref<::Gameplay::Player::MixAnimal::BodyPartController> bodyPartController;
  engine::Ref<::Gameplay::Player::Weapon::WeaponEquipController> weaponEquipController;
  engine::Ref<ThirdPersonController> thirdPersonController;
  engine::Ref<Weapon::Sword::UseWeaponController> useWeaponController;
  engine::Ref<ImpactReceiver> impactReceiver;
  // The fight camera's anchors: with the sword, and with the bazooka after a revive.
  engine::Ref<engine::Transform> playerCameraRoot;
  engine::Ref<engine::Transform> bazookaCameraRoot;
  engine::Ref<engine::CharacterController> characterController;

  // Offered; the identity that counts is the status's charId.
  int CharId() const { return charId_; }
  void SetCharId(int charId) { charId_ = charId; }

  engine::Ref<Gameplay::Character::Player::AnimatorHelper> AnimatorHelper() const override { return animatorHelper; }
  engine::Ref<Gameplay::Character::Player::CharacterStatus> CharacterStatus() const override {
    return characterStatus;
  }
  engine::Ref<::UI::HealthBar::HealthBar> HealthBar() const override { return healthBar; }
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> CharacterLevelController() const override {
    return characterLevelController;
  }
  engine::Ref<Gameplay::Character::Vfx::VfxHelper> VfxHelper() const override { return vfxHelper; }
  std::shared_ptr<::Gameplay::Enemy::Body::HeadRendererHelper> HeadRendererHelper() const override { return nullptr; }
  engine::Ref<engine::Transform> GetCurrentTransform() const override;
  void EnableAllProperties() override { ToggleAllProperties(true); }
  // The death, unless the fight has already ended.
  void DisableAllProperties() override;
  // A 50 ms vibration; the attacker is not used.
  void GetHit(const engine::Ref<ICharacterBase>& enemy) override;
  // A fixed push along the force's direction.
  void GetKnockedBack(const glm::vec3& force) override;

  // The fighting parts: disableOnDie, the health bar's object, the locomotion.
  void ToggleAllProperties(bool isTrue);
  // Opens the revive screen after the delay; runs on while the fighter's object is inactive.
  engine::Task<> WaitToDisable();
  void OnStartFightSignal(const std::any& data);
  void OnStopFightSignal(const std::any& data);
  void UseBazookaIfRevive();

 protected:
  void Start() override;
  void OnEnable() override { UseBazookaIfRevive(); }
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  int charId_ = 0;
};

}  // namespace Gameplay::Character::Player
