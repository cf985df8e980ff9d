#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace Tutorial::TutorialToAnimalMixScreen {

// The home screen's tutorial shortcut to the animal-mix screen, shown after the first fight
// until the animal-mix screen has built its cards.
class ToAnimalMixScreenButton : public engine::Component {
 public:
  engine::Ref<engine::Button> openBtn;

  void OnOpenBtn();

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(openBtn); }
};

}  // namespace Tutorial::TutorialToAnimalMixScreen
