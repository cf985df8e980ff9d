#include "game/gameplay/arena/items/speed_up_item.h"

namespace Gameplay::Item::SpeedUp {

void SpeedUpItem::ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) {
  // One effect of a kind per fighter: a running one starts its time again, keeping the value it
  // saved.
  if (auto running = fighter->GetCurrentTransform()->owner().GetComponentInChildren<SpeedUpEffect>()) {
    running->Restart();
    return;
  }
  speedUpEffect->transform().SetParent(fighter->GetCurrentTransform(), true);
  speedUpEffect->StartSpeedUpEffect(fighter);
}

void SpeedUpItem::RemapReferences(const engine::ReferenceMap& map) {
  ItemInFight::RemapReferences(map);
  map.Remap(speedUpEffect);
}

}  // namespace Gameplay::Item::SpeedUp
