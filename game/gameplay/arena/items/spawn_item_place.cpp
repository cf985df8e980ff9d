/*
 * Waits, picks one of the place's prefabs at random and creates it as a child of the place.
 */
#include "game/gameplay/arena/items/spawn_item_place.h"

#include "game/core/random_util.h"
#include "game/gameplay/arena/items/item_in_fight.h"

namespace Gameplay::Item {

engine::Routine SpawnItemPlace::RandomSpawnItem(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  const auto chosen = Utils::RandomUtil::GetRandomValueInList(items);
  if (!chosen) co_return;
  auto item = engine::Instantiate(*chosen, owner().transformRef());
  auto itemInFight = item->GetComponent<ItemInFight>();
  if (!itemInFight) {
    engine::Log::Error("No ItemInFight on the item " + item->name());
    co_return;
  }
  // Through this link the pick-up orders the next item; without it the place would stay empty
  // afterwards.
  itemInFight->spawnItemPlace = Self<SpawnItemPlace>();
  item->transform().set_localPosition(ItemLocalPosition);
}

}  // namespace Gameplay::Item
