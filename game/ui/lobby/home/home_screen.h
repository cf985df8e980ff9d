#pragma once

#include "engine/core/engine.h"
#include "game/core/ui_base.h"

namespace Tutorial::TutorialToAnimalMixScreen {
class ToAnimalMixScreenButton;
}

namespace UI::Screen::Home {

// The lobby's main screen; its buttons lead to the fight and to every lobby screen. Each time it
// is shown the lobby camera goes back to the face view, and after the first fight the tutorial
// shortcut to the animal-mix screen shows until that screen has been opened.
class HomeScreen : public UI::UIBase {
 public:
  engine::Ref<Tutorial::TutorialToAnimalMixScreen::ToAnimalMixScreenButton> toAnimalMixScreenButton;

 protected:
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::Home
