#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/collection/body_part_item_button_container.h"
#include "game/ui/lobby/collection/sword_item_button_container.h"

namespace UI::Screen::AnimalMix::Item {

// The button container of a card template: the container on the card's object and its seven
// action objects as children ("EquipObj", "OwnedObj", "AdsObj", "CoinObj", "DiamondObj",
// "UnlockByKillObj", "RankObj"), all hidden until the card validates. The cards' builders put the
// action buttons on them.
struct ItemButtonContainerTemplates {
  static engine::Ref<BodyPartItemButtonContainer> AddBodyPart(engine::GameObject& card);
  static engine::Ref<SwordCollection::Item::SwordItemButtonContainer> AddSword(engine::GameObject& card);
};

}  // namespace UI::Screen::AnimalMix::Item
