/*
 * Turns named animation events into calls that switch the weapon trail and the hit box's whole
 * object on and off together. The constructor makes the handlers reachable by name. Enabling the
 * component resets only the trail, while the hit box's object is left as it is.
 */
#include "game/gameplay/character/weapons/attack_event_method.h"

#include "game/core/audio_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"

namespace Gameplay::Character::Player::Weapon::Sword {

AttackEventMethod::AttackEventMethod() {
  RegisterMethod("ActiveDamage", &AttackEventMethod::ActiveDamage);
  RegisterMethod("InActiveDamage", &AttackEventMethod::InActiveDamage);
  RegisterMethod("AttackVFX", &AttackEventMethod::AttackVFX);
  RegisterMethod("OffAttackVFX", &AttackEventMethod::OffAttackVFX);
}

void AttackEventMethod::SetTrailEmitting(bool emitting) {
  // The trail is optional; without one the hit box still switches.
  if (xWeaponTrailObj) xWeaponTrailObj->set_emitting(emitting);
}

void AttackEventMethod::ActiveDamage() {
  if (!isBot) {
    if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxSword);
  }
  SetTrailEmitting(true);
  if (characterDealDamageHitBox) characterDealDamageHitBox->owner().SetActive(true);
}

void AttackEventMethod::InActiveDamage() {
  SetTrailEmitting(false);
  if (characterDealDamageHitBox) characterDealDamageHitBox->owner().SetActive(false);
}

void AttackEventMethod::OnEnable() { SetTrailEmitting(false); }

// The hit box's object is destroyed explicitly, so its lifetime ends with this component even if
// it hangs elsewhere in the hierarchy.
void AttackEventMethod::OnDestroy() {
  if (characterDealDamageHitBox) engine::Destroy(characterDealDamageHitBox->gameObject());
}

void AttackEventMethod::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(characterDealDamageHitBox);
  map.Remap(xWeaponTrailObj);
}

}  // namespace Gameplay::Character::Player::Weapon::Sword
