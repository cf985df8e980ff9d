#include "game/gameplay/arena/items/double_damage_item.h"

namespace Gameplay::Item::DoubleDamage {

void DoubleDamageItem::ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) {
  doubleDamageEffect->transform().SetParent(fighter->GetCurrentTransform(), true);
  doubleDamageEffect->StartDoubleDamageEffect(fighter);
}

void DoubleDamageItem::RemapReferences(const engine::ReferenceMap& map) {
  ItemInFight::RemapReferences(map);
  map.Remap(doubleDamageEffect);
}

}  // namespace Gameplay::Item::DoubleDamage
