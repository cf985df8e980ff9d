/*
 * Builds a fighter's stats and then tracks its health through the fight. For the player,
 * UpdatePlayerStatusOnStart sums parts, sword and upgrades, passes the speed to the locomotion and
 * caches the screen for floating numbers, so it must run before hits and heals that show one. Hits
 * raise MinusHealth and heals lower it, kept between 0 and Health. A level-up raises Health and
 * Scale, and since the move speed depends on Scale, it is assigned again. The fighter's bar,
 * effects and death are reached through CurrentCharacterBase.
 */
#include "game/gameplay/character/status/character_status.h"

#include <algorithm>
#include <utility>

#include "game/core/audio_manager.h"
#include "game/core/string_helper.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/items/shield_on_character.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/ui/fight/health_bar.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace Gameplay::Character::Player {
namespace {

using CommonData::MiscParam;
using ProjectUtils::StringHelper;

int Signed(const std::string& text) { return StringHelper::ConvertStringToSignedNumber(text); }

// Returns null after logging a warning when the level has no row; callers then add nothing for
// that stat.
const Data::CacheInGame::CharacterStatusByUpgradeClass* UpgradeRow(int level) {
  const auto* row = Data::CacheInGame::Instance().GetCharacterStatusByUpgradeClassByLevel(level);
  if (row == nullptr) engine::Log::Warning("No upgrade row for level " + std::to_string(level));
  return row;
}

}  // namespace

void CharacterStatus::UpdateStatusByAll() {
  // The three steps below only add, so without this reset a second call would double the stats.
  // MinusHealth and Scale are left as they are.
  Health = 0;
  Damage = 0;
  Speed = 0.0f;
  UpdateStatusFromBodyPart();
  UpdateStatusFromSword();
  UpdateStatusByUpgradeLevel();
}

void CharacterStatus::UpdateStatusFromBodyPart() {
  for (const auto& part : Data::UserLocalData::Instance().CurrentBodyParts) {
    Health += Signed(part.HP);
    Damage += Signed(part.Damage);
    Speed += static_cast<float>(Signed(part.Speed));
  }
}

void CharacterStatus::UpdateStatusFromSword() {
  // A new profile has no sword until the lobby hands out the first one.
  const auto& sword = Data::UserLocalData::Instance().CurrentSword;
  if (sword) Damage += sword->Damage;
}

void CharacterStatus::UpdateStatusByUpgradeLevel() {
  const auto& profile = Data::UserLocalData::Instance();
  // Each stat has its own upgrade level, so the three values may come from three different rows.
  if (const auto* row = UpgradeRow(profile.HpUpgradeLevel)) Health += row->HPValue;
  if (const auto* row = UpgradeRow(profile.DamageUpgradeLevel)) Damage += row->DamageValue;
  if (const auto* row = UpgradeRow(profile.SpeedUpgradeLevel)) Speed += static_cast<float>(Signed(row->SpeedValue));
}

void CharacterStatus::UpdatePlayerStatusOnStart() {
  UpdateStatusByAll();
  // The stats must be summed first, because this passes on the Speed just built.
  AssignCharacterStatusToWeaponAndMovement(true);
  StartFightPrepareScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
      CommonData::ConstUiName::StartFightPrepareScreen);
}

void CharacterStatus::AssignCharacterStatusToWeaponAndMovement(bool isUpdateDamage) {
  AssignSpeed(Speed);
  if (isUpdateDamage) AssignDamage(static_cast<float>(Damage));
  CurrentCharacterBase = Player::Instance();
}

// The stat counts as a percentage around 100 and the scale is added to it, not multiplied. Speed
// 120 at scale 1.0 gives 0.2 + 1.0 = 1.2 times the default speed; at scale 1.5 it gives 1.7 times.
float CharacterStatus::MoveSpeedFor(float speed, float scale) {
  const float fromStat = (speed - 100.0f) * MiscParam::DefaultMovementSpeed / 100.0f;
  return fromStat + scale * MiscParam::DefaultMovementSpeed;
}

void CharacterStatus::AssignSpeed(float speed) {
  const engine::Ref<Player> player = Player::Instance();
  // Only the status that belongs to the player may set the player's speed; for another fighter, or
  // with no player in the scene, the call has no effect.
  if (!player || player->characterStatus.get() != this) return;
  player->thirdPersonController->MoveSpeed = MoveSpeedFor(speed, Scale);
}

// The fraction is cut off. A whole number passed through float comes back unchanged up to
// 16,777,216.
void CharacterStatus::AssignDamage(float damage) { Damage = static_cast<int>(damage); }

int CharacterStatus::GetBazookaDamage() const { return bazookaDamageMultiple * MiscParam::BazookaDamage; }

// isFromPlayer decides only whether the number is shown and the death sound played; the damage is
// the same either way.
bool CharacterStatus::MinusHealthByWeaponHit(int weaponDamage, bool isFromPlayer) {
  if (shieldOnCharacter) {
    // The shield object goes at the end of the frame; it takes this hit only.
    const auto shield = std::exchange(shieldOnCharacter, {});
    shield->ShieldEventOnCharacter();
    return false;
  }
  // Also true while both are still 0, so a fighter whose stats are not built yet takes no damage.
  if (MinusHealth == Health) return false;
  if (isFromPlayer) StartFightPrepareScreen->DisplayDamageTxt(FloatingTextPosition(), weaponDamage);
  const int sum = MinusHealth + weaponDamage;
  // The cap keeps the equality test for death valid. With Health 100 and 90 lost, a hit of 25 sums
  // to 115, is stored as 100 and kills, while the number shown is still 25.
  MinusHealth = std::min(sum, Health);
  if (sum < Health) return false;
  if (isFromPlayer) Manager::AudioManager::Instance()->PlaySFXByName(CommonData::ConstSfxName::SfxDie);
  // The fighter's own death handling runs before the caller learns of the kill from the return
  // value.
  CurrentCharacterBase->DisableAllProperties();
  return true;
}

void CharacterStatus::HealByItem(int healHp) {
  StartFightPrepareScreen->DisplayHealthTxt(FloatingTextPosition(), healHp);
  // Healing beyond full health is dropped: 20 lost and 50 healed leaves 0 lost, though the text
  // shows 50.
  MinusHealth = std::max(0, MinusHealth - healHp);
  RefreshHealthBar();
  CurrentCharacterBase->VfxHelper()->PlayHealingVfx();
}

void CharacterStatus::CharacterReviveHealth() {
  MinusHealth = 0;
  // A heal of 0 changes no health; it is used for the bar refresh and the healing effect, and it
  // also shows a 0 as floating text.
  HealByItem(0);
}

void CharacterStatus::UpdateStatusByLevelUpInGame(int plusHp, float upScale, bool isBot) {
  GrowOnLevelUp(plusHp, upScale, isBot).Forget();
}

engine::Task<> CharacterStatus::GrowOnLevelUp(int plusHp, float upScale, bool isBot) {
  if (!isBot) StartFightPrepareScreen->DisplayHealthTxt(FloatingTextPosition(), plusHp);
  // The maximum rises first, so the third is taken from the new value, in whole numbers. With
  // Health 100, 60 lost and 20 added, the maximum becomes 120, 40 is restored and 20 stays lost.
  Health += plusHp;
  // A level-up restores a third of the new maximum.
  MinusHealth = std::max(0, MinusHealth - Health / 3);
  if (isBot) {
    Scale = upScale;
  } else {
    // The controller is off while the body grows, so the larger capsule is not pushed out of the
    // geometry in between. A task, not a routine of this object: a player who dies within these
    // two frames still grows, and comes back from a revive with its controller on.
    const engine::Ref<CharacterStatus> self = Self<CharacterStatus>();
    const engine::Ref<engine::CharacterController> controller = GetCharacterController();
    controller->set_enabled(false);
    co_await engine::WaitForEndOfFrame();
    Scale = upScale;
    co_await engine::WaitForEndOfFrame();
    if (!self) co_return;  // the fighter is gone with its scene
    controller->set_enabled(true);
  }
  // The player gets here two frame ends after the level-up; a bot's path has no wait.
  CurrentCharacterBase->GetCurrentTransform()->set_localScale(glm::vec3(Scale));
  RefreshHealthBar();
  // Scale has changed, so the move speed must be worked out again. Damage has not, hence false.
  AssignCharacterStatusToWeaponAndMovement(false);
  CurrentCharacterBase->VfxHelper()->PlayHealingVfx();
}

engine::Ref<engine::CharacterController> CharacterStatus::GetCharacterController() {
  if (!CharacterController) {
    // Works only for a fighter whose object carries a Player component, so growth calls it only
    // when isBot is false.
    CharacterController =
        CurrentCharacterBase->GetCurrentTransform()->owner().GetComponent<Player>()->characterController;
  }
  return CharacterController;
}

glm::vec3 CharacterStatus::FloatingTextPosition() const {
  return CurrentCharacterBase->HealthBar()->followAnchor->position();
}

void CharacterStatus::RefreshHealthBar() const {
  // The health lost goes first and the maximum second. CurrentLevel needs the level controller's
  // rows to be filled already.
  CurrentCharacterBase->HealthBar()->SetProgress(static_cast<float>(MinusHealth), static_cast<float>(Health),
                                                 CurrentCharacterBase->CharacterLevelController()->CurrentLevel());
}

void CharacterStatus::RemapReferences(const engine::ReferenceMap& map) {
  // The cached screen is not listed, since it is looked up at fight start and is not part of the
  // fighter.
  map.Remap(CurrentCharacterBase);
  map.Remap(shieldOnCharacter);
  map.Remap(CharacterController);
}

}  // namespace Gameplay::Character::Player
