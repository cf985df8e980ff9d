/*
 * Puts a given picture into the popup and activates it last, so the popup appears with the new
 * picture already in place.
 */
#include "game/ui/lobby/tutorial/tutorial_body_part_popup.h"

namespace UI::Screen::BodyPartTutorial {

void TutorialBodyPartPopup::Init(const engine::SpritePtr& sprite) {
  imageTutorial->set_sprite(sprite);
  imageTutorial->SetNativeSize();
  SetActive(true);
}

void TutorialBodyPartPopup::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(imageTutorial);
  map.Remap(maskLight);
}

}  // namespace UI::Screen::BodyPartTutorial
