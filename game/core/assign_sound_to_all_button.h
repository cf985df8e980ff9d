#pragma once

#include "engine/core/engine.h"

namespace UI {

// Gives every button below its object, inactive ones included, the click sound when created.
// Each button gets it once however often the binding runs; buttons made later are not bound.
class AssignSoundToAllButton : public engine::Component {
 public:
  void BindSFXToButton();
  static void PlayBtnClickedSound();

 protected:
  void Awake() override { BindSFXToButton(); }
};

}  // namespace UI
