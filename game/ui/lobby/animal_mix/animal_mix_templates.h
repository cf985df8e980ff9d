#pragma once

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "game/ui/lobby/animal_mix/animal_mix_screen.h"
#include "game/ui/lobby/animal_mix/open_animal_mix_button.h"

namespace UI::Screen::AnimalMix {

// The animal-mix screen, its card and its home button, built in code.
struct AnimalMixTemplates {
  // A body-part card: rarity panel, part and slot icons, animal name, and the seven action
  // objects with their buttons (take off, put on, ads with its count, coin and diamond with their
  // prices, the kill and rank conditions). The put-on button hooks its own click; the others are
  // bound on the card.
  static engine::Prefab BodyPartCard();
  // "AnimalMixScreen" under `parent`, hidden: the two tabs with their card lists and buttons, the
  // back button and the hidden first-equip tutorial; the cards refresh `fighterStatusUI`.
  // Register it with the screen registry.
  static engine::Ref<AnimalMixScreen> BuildScreen(const engine::Ref<engine::Transform>& parent,
                                                  const engine::Ref<FighterStatusUI>& fighterStatusUI);
  static engine::Ref<OpenAnimalMixButton> BuildOpenButton(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::AnimalMix
