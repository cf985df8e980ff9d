/*
 * Runs the bot as a state machine whose states are members of the component, with CurrentState
 * pointing at the running one or at nothing. The start signal shows the bot and enters roaming;
 * after that Update and the trigger events are forwarded to the current state, and SwitchState
 * moves between states. The end signal and death both exit the state, clear the pointer and hide
 * the bot, so later updates and triggers do nothing. Other components reach the bot's parts
 * through the getters of the fighter contract.
 */
#include "game/gameplay/arena/bots/enemy.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_use_weapon_controller.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/arena/bots/head_renderer_helper.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/ui/fight/health_bar.h"

namespace Gameplay::Character::Enemy {

namespace {
using CommonData::ConstSignalName;
using Utils::Pattern::Observer;
}  // namespace

Enemy::Enemy() : headRendererHelper_(std::make_shared<::Gameplay::Enemy::Body::HeadRendererHelper>()) {}

// CurrentState points into the bot's own members, so a copied pointer would run the other bot's
// states; it is left out and starts null. The copied references still name the source's parts
// until RemapReferences redirects them. A new reference field has to be added in both places.
Enemy::Enemy(const Enemy& other)
    : engine::Component(other),
      ICharacterBase(other),
      IKnockBackable(other),
      RandomMoveRadius(other.RandomMoveRadius),
      disableOnDie(other.disableOnDie),
      animatorHelper(other.animatorHelper),
      characterStatus(other.characterStatus),
      healthBar(other.healthBar),
      characterLevelController(other.characterLevelController),
      vfxHelper(other.vfxHelper),
      enemyWeaponEquipController(other.enemyWeaponEquipController),
      enemyBodyPartController(other.enemyBodyPartController),
      enemyUseWeaponController(other.enemyUseWeaponController),
      navMeshAgent(other.navMeshAgent),
      rb(other.rb),
      headRendererHelper_(std::make_shared<::Gameplay::Enemy::Body::HeadRendererHelper>()) {}

// Defined here because turning the EnemyStatus reference into its base type needs the full class,
// which the header only declares.
engine::Ref<Gameplay::Character::Player::CharacterStatus> Enemy::CharacterStatus() const { return characterStatus; }

engine::Ref<engine::Transform> Enemy::GetCurrentTransform() const {
  // Whoever still holds this fighter after its destruction gets an empty reference, so the result
  // has to be checked.
  if (IsDestroyed()) return {};
  return owner().transformRef();
}

void Enemy::Start() {
  ToggleAllProperties(false);
  Observer::Instance().AddObserver(ConstSignalName::StartFightSignal, {this, &Enemy::OnStartFightSignal});
  Observer::Instance().AddObserver(ConstSignalName::EndFightSignal, {this, &Enemy::OnStopFightSignal});
}

void Enemy::OnDestroy() {
  // The spawner counts the dead before the handlers go, so the last death may still end the
  // fight for this bot too.
  Observer::Instance().Notify(ConstSignalName::EnemyDeadSignal);
  // Must name the same signal and handler pairs as Start, or the observer would keep a handler to
  // a destroyed bot.
  Observer::Instance().RemoveObserver(ConstSignalName::StartFightSignal, {this, &Enemy::OnStartFightSignal});
  Observer::Instance().RemoveObserver(ConstSignalName::EndFightSignal, {this, &Enemy::OnStopFightSignal});
}

void Enemy::Update() {
  // No state means the fight has not begun or is over for this bot, so neither the agent nor the
  // run animation is touched.
  if (CurrentState == nullptr) return;
  KeepOnNavMesh();
  const float speed = navMeshAgent ? glm::length(navMeshAgent->velocity()) : 0.0f;
  animatorHelper->PlayRunAnim(speed);
  CurrentState->UpdateState(*this);
}

void Enemy::KeepOnNavMesh() {
  // An agent that is switched off is left alone; only an active one is expected to stand on the
  // mesh.
  if (!navMeshAgent || !navMeshAgent->isActiveAndEnabled() || navMeshAgent->isOnNavMesh()) return;
  // The check runs every frame, so the flag keeps a bot that stays off the mesh from filling the
  // log.
  if (!offNavMeshWarned_) {
    offNavMeshWarned_ = true;
    engine::Log::Warning(owner().name() + " is off the navigation mesh; it goes back to the nearest point of it");
  }
  // With no mesh point within the 50-unit radius the bot stays where it is, and the search is
  // repeated on the next update.
  if (const auto nearest = engine::NavMesh::SamplePosition(transform().position(), OffNavMeshSearchRadius)) {
    navMeshAgent->Warp(nearest->position);
  }
}

void Enemy::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  if (CurrentState != nullptr) CurrentState->OnTriggerEnter(*this, other);
}

void Enemy::OnTriggerStay(const engine::Ref<engine::Collider>& other) {
  if (CurrentState != nullptr) CurrentState->OnTriggerStay(*this, other);
}

void Enemy::DisableAllProperties() {
  vfxHelper->PlayDieVfx();
  // The object goes only at the end of the frame, so the steps below still work on a live
  // component. Clearing CurrentState then keeps further updates and triggers in this frame from
  // reaching a state.
  engine::Destroy(gameObject());
  if (CurrentState != nullptr) CurrentState->ExitState(*this);
  CurrentState = nullptr;
  ToggleAllProperties(false);
}

void Enemy::GetKnockedBack(const glm::vec3& force) {
  // Stored before the switch, because SwitchState calls EnterState at once and the force must be
  // in place by then.
  knockBackForce = force;
  SwitchState(KnockedBackState);
}

void Enemy::ToggleAllProperties(bool isTrue) {
  if (disableOnDie) disableOnDie->SetActive(isTrue);
  if (navMeshAgent) navMeshAgent->set_enabled(isTrue);
}

void Enemy::SwitchState(StateMachine::EnemyBaseState& enemyBaseState) {
  if (CurrentState != nullptr) CurrentState->ExitState(*this);
  // Set before EnterState, so a switch made from inside it exits the new state and not the old one
  // again.
  CurrentState = &enemyBaseState;
  CurrentState->EnterState(*this);
}

void Enemy::OnStartFightSignal(const std::any& /*data*/) {
  // The agent is enabled before roaming is entered. The state is assigned directly, without an
  // ExitState call, which relies on no state running when the signal comes.
  ToggleAllProperties(true);
  CurrentState = &RoamingAroundState;
  CurrentState->EnterState(*this);
}

void Enemy::OnStopFightSignal(const std::any& /*data*/) {
  if (CurrentState != nullptr) CurrentState->ExitState(*this);
  CurrentState = nullptr;
  // Attacks still queued would strike after the end, and a struck bot would be thrown back into
  // a chase.
  if (enemyUseWeaponController) enemyUseWeaponController->StopAllCoroutines();
  ToggleAllProperties(false);
  // Update returns early once there is no state, so the run animation has to be brought to zero
  // speed here or it would keep its last value.
  if (animatorHelper) animatorHelper->PlayRunAnim(0.0f);
}

void Enemy::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(disableOnDie);
  map.Remap(animatorHelper);
  map.Remap(characterStatus);
  map.Remap(healthBar);
  map.Remap(characterLevelController);
  map.Remap(vfxHelper);
  map.Remap(enemyWeaponEquipController);
  map.Remap(enemyBodyPartController);
  map.Remap(enemyUseWeaponController);
  map.Remap(navMeshAgent);
  map.Remap(rb);
  map.Remap(target);
}

}  // namespace Gameplay::Character::Enemy
