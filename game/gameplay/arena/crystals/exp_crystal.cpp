/*
 * Turns a trigger contact into experience. The collider is resolved to its fighter, the fighter is
 * credited, the touch effect is shown, and a detached task hides the crystal and later brings it
 * back. The trigger stays off during that wait, so one appearance is not collected twice.
 */
#include "game/gameplay/arena/crystals/exp_crystal.h"

#include "game/core/audio_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"

namespace Gameplay::Item::Crystal {

void ExpCrystal::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  const auto fighter = Character::FighterOfCollider(*other);
  if (!fighter) return;
  // The sound depends on the tag of the object that owns the touching collider, whereas the amount
  // of experience depends on the status's charId.
  if (other->owner().tag() == "Player") {
    Manager::AudioManager::Instance()->PlaySFXByName(CommonData::ConstSfxName::SfxEatItem);
  }
  OnItemTouch(fighter);
}

void ExpCrystal::OnItemTouch(const engine::Ref<Character::ICharacterBase>& characterBase) {
  const bool isPlayer = characterBase->CharacterStatus()->charId == CommonData::MiscParam::PlayerStatusCharId;
  characterBase->CharacterLevelController()->PlusExp(isPlayer ? CommonData::MiscParam::CrystalExp : BotCrystalExp);
  touchVfx->SetActive(true);
  DisableCrystalForSecs();
}

// Nothing waits for the task, so it is static and works on the references passed to it instead of
// on this component, which may be gone when the delay ends.
void ExpCrystal::DisableCrystalForSecs() { HideAndReturn(crystalVisualObj, collider, touchVfx).Forget(); }

engine::Task<> ExpCrystal::HideAndReturn(engine::Ref<engine::GameObject> visual, engine::Ref<engine::Collider> trigger,
                                         engine::Ref<engine::GameObject> vfx) {
  visual->SetActive(false);
  trigger->set_enabled(false);
  co_await engine::Async::Delay(HiddenMs);
  // The scene is going away.
  if (!vfx) co_return;
  // The effect has stayed on for the whole wait. Switching it off here lets the next touch
  // activate it afresh.
  vfx->SetActive(false);
  co_await engine::Async::WaitForEndOfFrame();
  if (!visual) co_return;
  visual->SetActive(true);
  trigger->set_enabled(true);
}

void ExpCrystal::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(crystalVisualObj);
  map.Remap(collider);
  map.Remap(touchVfx);
}

}  // namespace Gameplay::Item::Crystal
