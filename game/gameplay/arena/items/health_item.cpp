/*
 * Passes the fixed heal amount on to the status of the fighter taking the item.
 */
#include "game/gameplay/arena/items/health_item.h"

#include "game/gameplay/character/status/character_status.h"

namespace Gameplay::Item::Health {

void HealthItem::ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) {
  fighter->CharacterStatus()->HealByItem(HealHp);
}

}  // namespace Gameplay::Item::Health
