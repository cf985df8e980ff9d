/*
 * Holds the state display that the body-part and sword containers share. A derived class sets
 * itemState, using LockedState to translate the unlock condition, then calls ShowButtonByItemState
 * to swap the visible object. RefreshPlayerStatus is separate from this and carries a change of
 * equipment to the stat panel.
 */
#include "game/ui/lobby/collection/item_button_container_base.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/player/player.h"

namespace UI::Screen::AnimalMix::Item {

namespace {

using Condition = CommonData::ConstUnlockConditionFromBlueprint;

}  // namespace

// itemState is missing from this list on purpose of the rule that a copy starts at None: its
// default initializer applies. A new reference field has to be added here, or copies leave it
// empty.
ItemButtonContainerBase::ItemButtonContainerBase(const ItemButtonContainerBase& other)
    : engine::Component(other),
      equipObj(other.equipObj),
      ownedObj(other.ownedObj),
      adsObj(other.adsObj),
      coinObj(other.coinObj),
      diamondObj(other.diamondObj),
      unlockByKillObj(other.unlockByKillObj),
      rankObj(other.rankObj),
      FighterStatusUI(other.FighterStatusUI) {}

std::array<engine::Ref<engine::GameObject>, 7> ItemButtonContainerBase::ActionObjects() const {
  return {equipObj, ownedObj, adsObj, coinObj, diamondObj, unlockByKillObj, rankObj};
}

void ItemButtonContainerBase::HideObjAll() {
  for (const auto& object : ActionObjects()) {
    if (object) object->SetActive(false);
  }
}

void ItemButtonContainerBase::ShowButtonByItemState() {
  HideObjAll();
  // Stays empty when the state's object was never assigned; the card then shows nothing, since all
  // seven are already hidden.
  engine::Ref<engine::GameObject> shown;
  switch (itemState) {
    case ItemState::None: return;
    case ItemState::Equip: shown = equipObj; break;
    case ItemState::Owned: shown = ownedObj; break;
    case ItemState::UnlockByKill: shown = unlockByKillObj; break;
    case ItemState::TrophyPoint: shown = rankObj; break;
    case ItemState::Ads: shown = adsObj; break;
    case ItemState::Coin: shown = coinObj; break;
    case ItemState::Diamond: shown = diamondObj; break;
  }
  if (shown) shown->SetActive(true);
}

std::optional<ItemState> ItemButtonContainerBase::LockedState(const std::string& unlockCondition) {
  if (unlockCondition == Condition::UnlockByKill) return ItemState::UnlockByKill;
  if (unlockCondition == Condition::TrophyPoint) return ItemState::TrophyPoint;
  if (unlockCondition == Condition::Ads) return ItemState::Ads;
  if (unlockCondition == Condition::Coin) return ItemState::Coin;
  if (unlockCondition == Condition::Diamond) return ItemState::Diamond;
  // The caller keeps the state it had, which is None during a validation.
  return std::nullopt;
}

void ItemButtonContainerBase::RefreshPlayerStatus() const {
  auto player = Gameplay::Character::Player::Player::Instance();
  if (!player) return;
  // The status has to be recomputed before the panel is given it, or the panel would show the old
  // values.
  player->characterStatus->UpdateStatusByAll();
  if (FighterStatusUI) FighterStatusUI->UpdatePlayerStatus(*player->characterStatus);
}

void ItemButtonContainerBase::RemapReferences(const engine::ReferenceMap& map) {
  // Uses pointers to the fields because ActionObjects returns copies, and remapping those would
  // leave the container's own references unchanged.
  for (auto* object : {&equipObj, &ownedObj, &adsObj, &coinObj, &diamondObj, &unlockByKillObj, &rankObj}) {
    map.Remap(*object);
  }
  map.Remap(FighterStatusUI);
}

}  // namespace UI::Screen::AnimalMix::Item
