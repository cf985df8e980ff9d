/*
 * Runs the player's fighter through a fight by switching its controls and health bar on and off.
 * Outside the lobby it starts switched off, the start signal turns it on, and the end signal or
 * its death turns it off again. Death also marks the fight as stopped in the shared cache and
 * opens the revive screen after a delay. The animation, effect and impact helpers must be wired
 * before these events arrive.
 */
#include "game/gameplay/character/player/player.h"

#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/status/impact_receiver.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/fight/health_bar.h"

namespace Gameplay::Character::Player {
namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using Utils::Pattern::Observer;

constexpr int kHitVibrationMs = 50;

}  // namespace

engine::Ref<engine::Transform> Player::GetCurrentTransform() const {
  // A destroyed component has no usable owner, so callers get an empty reference they can test.
  if (IsDestroyed()) return {};
  return owner().transformRef();
}

void Player::Start() {
  // Keeps the fighter idle until the start signal; in the lobby nothing is switched here.
  if (!isInLobby) ToggleAllProperties(false);
  Observer::Instance().AddObserver(ConstSignalName::StartFightSignal, {this, &Player::OnStartFightSignal});
  Observer::Instance().AddObserver(ConstSignalName::EndFightSignal, {this, &Player::OnStopFightSignal});
}

void Player::OnDestroy() {
  // Saved while the transform can still be read, so the place outlives the object.
  Data::CacheInGame::Instance().PlayerDeadPoint = transform().position();
  // Removal names the same object and method as Start did; a leftover entry would have the
  // observer call a destroyed player.
  Observer::Instance().RemoveObserver(ConstSignalName::StartFightSignal, {this, &Player::OnStartFightSignal});
  Observer::Instance().RemoveObserver(ConstSignalName::EndFightSignal, {this, &Player::OnStopFightSignal});
}

// Parts that are not set are skipped. The health bar's whole object is switched, but for the
// movement controller only the component, so its object stays active.
void Player::ToggleAllProperties(bool isTrue) {
  if (disableOnDie) disableOnDie->SetActive(isTrue);
  if (healthBar) healthBar->owner().SetActive(isTrue);
  if (thirdPersonController) thirdPersonController->set_enabled(isTrue);
}

void Player::OnStartFightSignal(const std::any& /*data*/) { ToggleAllProperties(true); }

void Player::OnStopFightSignal(const std::any& /*data*/) {
  // Set to 0 before the movement controller is switched off below.
  animatorHelper->PlayRunAnim(0.0f);
  ToggleAllProperties(false);
}

void Player::UseBazookaIfRevive() {
  // Does nothing unless the cache says the player was using the bazooka.
  if (Data::CacheInGame::Instance().PlayerUseBazooka) animatorHelper->UseBazookaAnimatorController(true);
}

void Player::DisableAllProperties() {
  auto& cache = Data::CacheInGame::Instance();
  // A second death, or one after the fight has already stopped, is ignored, so the revive screen
  // is not requested twice.
  if (cache.FightHasStop) return;
  // No "EndFightSignal": the bots fight on, while the end-of-fight checks wait for a revive.
  cache.FightHasStop = true;
  vfxHelper->PlayDieVfx();
  ToggleAllProperties(false);
  // Started as a detached task, not as a coroutine of this object, which goes inactive on the next
  // line.
  WaitToDisable().Forget();
  owner().SetActive(false);
}

engine::Task<> Player::WaitToDisable() {
  co_await engine::Async::Delay(ReviveScreenDelayMs);
  // Uses no member of the player after the wait, and looks up the UI manager only now, since it
  // may be gone by then.
  if (auto ui = Manager::UIManager::Instance()) ui->OpenUI(ConstUiName::ReviveScreen, ConstUiName::InFightScreen);
}

// Gives only the vibration, the same for whichever enemy struck; health is not touched here.
void Player::GetHit(const engine::Ref<ICharacterBase>& /*enemy*/) {
  if (auto vibration = Manager::VibrationManager::Instance()) vibration->Vibrating(kHitVibrationMs);
}

// Passes the push on to the impact receiver and moves nothing itself.
void Player::GetKnockedBack(const glm::vec3& force) { impactReceiver->AddImpact(force, KnockBackForce); }

void Player::RemapReferences(const engine::ReferenceMap& map) {
  // References are listed one by one, so a new one that must follow a remap needs its own line
  // here.
  map.Remap(disableOnDie);
  map.Remap(animatorHelper);
  map.Remap(characterStatus);
  map.Remap(healthBar);
  map.Remap(characterLevelController);
  map.Remap(vfxHelper);
  map.Remap(bodyPartController);
  map.Remap(weaponEquipController);
  map.Remap(thirdPersonController);
  map.Remap(useWeaponController);
  map.Remap(impactReceiver);
  map.Remap(playerCameraRoot);
  map.Remap(bazookaCameraRoot);
  map.Remap(characterController);
}

}  // namespace Gameplay::Character::Player
