/*
 * Carries one shot from launch to blast. FireToDir arms it; then either Update, on range, or
 * OnTriggerEnter, on contact, calls Explode, which shows the effect, deals damage and switches the
 * object off for reuse. canDealDamage ties these together: it is set on firing and cleared in
 * DealDamage, so one shot explodes once.
 */
#include "game/gameplay/character/weapons/bazooka/bazooka_projectile.h"

#include <array>

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/kill_count_txt.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace Gameplay::Character::Player::Weapon::Bazooka {

namespace {

using CommonData::ConstSfxName;
using CommonData::ConstUiName;

constexpr int kHitVibrationMs = 50;

void PlaySound(const char* name) {
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(name);
}

}  // namespace

// Expects the projectile to stand at the muzzle already, since firstPos is taken here. Only the
// direction of dir counts: (0, 0, 10) at speed 25 gives (0, 0, 25). A near-zero dir gives no
// velocity, which avoids dividing by zero.
void BazookaProjectile::FireToDir(const glm::vec3& dir) {
  canDealDamage = true;
  firstPos = transform().position();
  const float length = glm::length(dir);
  projectileRb->set_velocity(length < 0.00001f ? glm::vec3(0.0f) : dir / length * speed);
}

void BazookaProjectile::Update() {
  // Measured in a straight line from the firing point; at the template's 25 units per second the
  // limit is reached after about 0.8 s.
  if (canDealDamage && glm::distance(transform().position(), firstPos) > MaxRange) Explode();
}

void BazookaProjectile::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  // Contacts after the blast, and those with the player's own object, are ignored.
  if (!canDealDamage || other->owner().GetComponent<Player>()) return;
  Explode();
}

void BazookaProjectile::Explode() {
  if (explodeVfx) {
    // The effect starts as a child of the projectile, whose object is switched off at the end of
    // this method. Detaching it lets the explosion play on.
    explodeVfx->transform().SetParent({}, true);
    explodeVfx->transform().set_position(transform().position());
    explodeVfx->owner().SetActive(true);
    explodeVfx->Play();
  }
  PlaySound(ConstSfxName::SfxBomb);
  DealDamage();
  owner().SetActive(false);
}

void BazookaProjectile::DealDamage() {
  // One slot caps the blast at a single collider, however many are in range.
  std::array<engine::Ref<engine::Collider>, 1> found;
  const int count = engine::Physics::OverlapSphereNonAlloc(
      transform().position(), CommonData::MiscParam::BazookaProjectileDamageRange, found, enemyLayer);
  // Cleared before the early returns, so a blast that hits nobody disarms the projectile too.
  canDealDamage = false;
  if (count == 0 || found[0]->owner().CompareTag("Player")) return;
  const auto target = FighterOfCollider(*found[0]);
  const auto player = Player::Instance();
  if (!target || !player) return;

  const auto& attacker = *player->characterStatus;
  const auto status = target->CharacterStatus();
  target->AnimatorHelper()->PlayGetHitAnim();
  status->CurrentCharacterBase->GetHit(attacker.CurrentCharacterBase);
  // The second argument tells that the player is involved, which holds for each bazooka hit; the
  // sword works it out per hit.
  const bool killed = status->MinusHealthByWeaponHit(attacker.GetBazookaDamage(), true);
  status->RefreshHealthBar();
  if (killed) {
    GetInFightScreen()->killCountTxt->PlusKillCount();
    GetStartFightPrepareScreen()->DisplayKillStatusTxt();
    player->characterLevelController->PlusExpOnKill();
  }
  // Reached only when a fighter was hit, whether or not it died.
  if (auto vibration = Manager::VibrationManager::Instance()) vibration->Vibrating(kHitVibrationMs);
  PlaySound(ConstSfxName::SfxSlashHit);
}

engine::Ref<UI::Screen::InFight::InFightScreen> BazookaProjectile::GetInFightScreen() {
  // The lookup runs only while the cached reference is empty, so the first kill pays for it.
  if (!inFightScreen) {
    inFightScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::InFight::InFightScreen>(ConstUiName::InFightScreen);
  }
  return inFightScreen;
}

engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> BazookaProjectile::GetStartFightPrepareScreen() {
  if (!startFightPrepareScreen) {
    startFightPrepareScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
        ConstUiName::StartFightPrepareScreen);
  }
  return startFightPrepareScreen;
}

void BazookaProjectile::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(projectileRb);
  map.Remap(explodeVfx);
  map.Remap(inFightScreen);
  map.Remap(startFightPrepareScreen);
}

}  // namespace Gameplay::Character::Player::Weapon::Bazooka
