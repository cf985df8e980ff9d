/*
 * Resolves a sword contact in a fixed order: find the fighter, spare the owner, give feedback,
 * play the reaction, take health, then either reward the kill or push the survivor back. Attacker
 * data comes from myStatus, which must be set before the volume can touch anyone. The two screens
 * are looked up on the player's first kill and kept.
 */
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"

#include "engine/core/math.h"
#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/character/i_character_base.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace Gameplay::Character::Player::Weapon::Sword {

namespace {

using CommonData::ConstUiName;
using CommonData::MiscParam;

constexpr int kHitVibrationMs = 50;

// A hit that involves the player is felt and heard.
void HitFeedback() {
  if (auto vibration = Manager::VibrationManager::Instance()) vibration->Vibrating(kHitVibrationMs);
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxSlashHit);
}

}  // namespace

void CharacterDealDamageHitBox::KnockBackEnemy(const engine::Ref<engine::Collider>& other, const glm::vec3& force) {
  // A collider whose object has no IKnockBackable is left where it stands.
  if (auto knockBackable = other->owner().GetComponent<IKnockBackable>()) knockBackable->GetKnockedBack(force);
}

engine::Ref<UI::Screen::InFight::InFightScreen> CharacterDealDamageHitBox::GetInFightScreen() {
  // An empty reference triggers the lookup; afterwards the cached screen is returned directly.
  if (!inFightScreen) {
    inFightScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::InFight::InFightScreen>(ConstUiName::InFightScreen);
  }
  return inFightScreen;
}

engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> CharacterDealDamageHitBox::GetStartFightPrepareScreen() {
  if (!startFightPrepareScreen) {
    startFightPrepareScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
        ConstUiName::StartFightPrepareScreen);
  }
  return startFightPrepareScreen;
}

void CharacterDealDamageHitBox::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  const auto target = FighterOfCollider(*other);
  // Walls and other colliders that belong to no fighter end here.
  if (!target) return;
  engine::GameObject& object = other->owner();
  const auto targetStatus = target->CharacterStatus();
  // The blade can overlap its own fighter, so equal ids stop before any feedback or damage.
  if (targetStatus->charId == myStatus->charId) return;

  // True when the player is on either side of the hit; a fight between two bots causes no
  // vibration or sound here.
  const bool involvesPlayer = object.CompareTag("Player") || isPlayer;
  if (involvesPlayer) HitFeedback();

  target->AnimatorHelper()->PlayGetHitAnim();
  const auto attacker = myStatus->CurrentCharacterBase;
  targetStatus->CurrentCharacterBase->GetHit(attacker);
  const bool killed = targetStatus->MinusHealthByWeaponHit(myStatus->Damage, involvesPlayer);
  targetStatus->RefreshHealthBar();

  if (killed) {
    // The counter and the banner belong to the player, but experience goes to whichever fighter
    // made the kill.
    if (isPlayer) {
      GetInFightScreen()->killCountTxt->PlusKillCount();
      GetStartFightPrepareScreen()->DisplayKillStatusTxt();
    }
    attacker->CharacterLevelController()->PlusExpOnKill();
    // A killed fighter is not pushed.
    return;
  }
  // Also when a shield took the hit. A direction shorter than 0.00001 gives no push.
  const glm::vec3 away = other->transform().position() - attacker->GetCurrentTransform()->position();
  // The push has the same strength at any distance: an offset of (3, 0, 4) becomes (0.6, 0, 0.8)
  // before it is scaled by the force.
  KnockBackEnemy(other, static_cast<float>(MiscParam::KnockBackForce) * engine::math::Normalized(away));
}

void CharacterDealDamageHitBox::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(myStatus);
  map.Remap(inFightScreen);
  map.Remap(startFightPrepareScreen);
}

}  // namespace Gameplay::Character::Player::Weapon::Sword
