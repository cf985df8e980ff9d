#pragma once

#include <any>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "game/gameplay/arena/bots/states/attack_state.h"
#include "game/gameplay/arena/bots/states/chase_enemy_state.h"
#include "game/gameplay/arena/bots/states/death_state.h"
#include "game/gameplay/arena/bots/states/knocked_back_state.h"
#include "game/gameplay/arena/bots/states/roaming_around_state.h"
#include "game/gameplay/character/i_character_base.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine
namespace Gameplay::Enemy::Body {
class EnemyBodyPartController;
}
namespace Gameplay::Enemy::Weapon {
class EnemyWeaponEquipController;
}
namespace Gameplay::Character::Enemy::Weapon::Sword {
class EnemyUseWeaponController;
}

namespace Gameplay::Character::Enemy {

class EnemyStatus;

// A computer-controlled fighter's root component: it answers the fighter contract with its parts
// and runs the bot's state machine. Hidden, with its agent off and no state, until
// "StartFightSignal"; roams, chases and attacks any other fighter (there are no teams) and is
// thrown back by hits; "EndFightSignal" stops and hides it. Its destruction (death or scene
// unload) sends "EnemyDeadSignal".
class Enemy : public engine::Component, public ICharacterBase, public IKnockBackable {
 public:
  Enemy();
  // The copy gets a head-renderer holder and states of its own, no target and no state.
  Enemy(const Enemy& other);

  float RandomMoveRadius = 15.0f;
  // How far from a bot pushed or placed off the navigation mesh its way back is looked for.
  static constexpr float OffNavMeshSearchRadius = 50.0f;
  // Set on the template. Shown only while the bot fights.
  engine::Ref<engine::GameObject> disableOnDie;
  engine::Ref<Gameplay::Character::Player::AnimatorHelper> animatorHelper;
  engine::Ref<EnemyStatus> characterStatus;
  engine::Ref<::UI::HealthBar::HealthBar> healthBar;
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> characterLevelController;
  engine::Ref<Gameplay::Character::Vfx::VfxHelper> vfxHelper;
  engine::Ref<::Gameplay::Enemy::Weapon::EnemyWeaponEquipController> enemyWeaponEquipController;
  engine::Ref<::Gameplay::Enemy::Body::EnemyBodyPartController> enemyBodyPartController;
  engine::Ref<Weapon::Sword::EnemyUseWeaponController> enemyUseWeaponController;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  // Kinematic but while a knock-back throws the bot.
  engine::Ref<engine::Rigidbody> rb;

  // The fighter this bot goes after.
  engine::Ref<ICharacterBase> target;

  StateMachine::RoamingAroundState RoamingAroundState;
  StateMachine::ChaseEnemyState ChaseEnemyState;
  StateMachine::AttackState AttackState;
  StateMachine::DeathState DeathState;
  StateMachine::KnockedBackState KnockedBackState;

  glm::vec3 knockBackForce{0.0f};
  // The running state, one of the five above, or none.
  StateMachine::EnemyBaseState* CurrentState = nullptr;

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
  // The bot's death: the death effect stays behind, the state is left, the bot hidden and its
  // object destroyed at the end of the frame.
  void DisableAllProperties() override;
  // Only the target changes.
  void GetHit(const engine::Ref<ICharacterBase>& enemy) override { target = enemy; }
  // Starts a knock-back, also over a running one.
  void GetKnockedBack(const glm::vec3& force) override;

  // disableOnDie and the agent.
  void ToggleAllProperties(bool isTrue);
  // Exits the running state (also when it is the new one), then enters the new one.
  void SwitchState(StateMachine::EnemyBaseState& enemyBaseState);
  void OnStartFightSignal(const std::any& data);
  // Also drops the attacks still queued.
  void OnStopFightSignal(const std::any& data);

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void OnTriggerStay(const engine::Ref<engine::Collider>& other) override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // A bot off the mesh (pushed off, or placed off it) is warned about once and put back on its
  // nearest point, so its state never asks an unplaced agent for a path.
  void KeepOnNavMesh();

  std::shared_ptr<::Gameplay::Enemy::Body::HeadRendererHelper> headRendererHelper_;
  bool offNavMeshWarned_ = false;
};

}  // namespace Gameplay::Character::Enemy
