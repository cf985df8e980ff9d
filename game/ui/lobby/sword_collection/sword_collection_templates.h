#pragma once

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "game/ui/lobby/sword_collection/open_sword_collection_button.h"
#include "game/ui/lobby/sword_collection/sword_collection_screen.h"

namespace UI::Screen::SwordCollection {

// The sword collection screen, its card and its home button, built in code.
struct SwordCollectionTemplates {
  // A sword card: rarity panel, sword icon, rarity title, attack, and the seven action objects:
  // an "equipped" mark (a sword cannot be taken off), the make-current button, ads with its
  // count, coin and diamond with their prices, the kill and rank conditions; clicks are bound on
  // the card.
  static engine::Prefab SwordCard();
  // "SwordCollectionScreen" under `parent`, hidden: the card list and the back button; the cards
  // refresh `fighterStatusUI`. Register it with the screen registry.
  static engine::Ref<SwordCollectionScreen> BuildScreen(const engine::Ref<engine::Transform>& parent,
                                                        const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI);
  static engine::Ref<Sword::OpenSwordCollectionButton> BuildOpenButton(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::SwordCollection
