#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace UI::Screen::AnimalMix {

// The home screen's button to the animal-mix screen. At its start a profile that owns no body
// part gets the table's first "Default" part, owned but not worn.
class OpenAnimalMixButton : public engine::Component {
 public:
  engine::Ref<engine::Button> openBtn;

  void OnOpenBtn();

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(openBtn); }
};

}  // namespace UI::Screen::AnimalMix
