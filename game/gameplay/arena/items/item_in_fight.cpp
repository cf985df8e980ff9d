/*
 * Turns a fighter's entry into a pick-up: the power first, then the order for the next item, then
 * the item's own destruction.
 */
#include "game/gameplay/arena/items/item_in_fight.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/arena/items/spawn_item_place.h"

namespace Gameplay::Item {

void ItemInFight::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  const auto fighter = Character::FighterOfCollider(*other);
  if (!fighter) return;
  ApplyPower(fighter);
  // An item without a place can still be taken, but nothing follows it.
  if (spawnItemPlace) {
    spawnItemPlace->StartCoroutine(spawnItemPlace->RandomSpawnItem(CommonData::MiscParam::WaitToSpawnItemTime));
  }
  engine::Destroy(gameObject());
}

void ItemInFight::RemapReferences(const engine::ReferenceMap& map) { map.Remap(spawnItemPlace); }

}  // namespace Gameplay::Item
