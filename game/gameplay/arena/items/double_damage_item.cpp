#include "game/gameplay/arena/items/double_damage_item.h"

namespace Gameplay::Item::DoubleDamage {

void DoubleDamageItem::ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) {
  // One effect of a kind per fighter: a running one starts its time again, keeping the value it
  // saved.
  if (auto running = fighter->GetCurrentTransform()->owner().GetComponentInChildren<DoubleDamageEffect>()) {
    running->Restart();
    return;
  }
  doubleDamageEffect->transform().SetParent(fighter->GetCurrentTransform(), true);
  doubleDamageEffect->StartDoubleDamageEffect(fighter);
}

void DoubleDamageItem::RemapReferences(const engine::ReferenceMap& map) {
  ItemInFight::RemapReferences(map);
  map.Remap(doubleDamageEffect);
}

}  // namespace Gameplay::Item::DoubleDamage
