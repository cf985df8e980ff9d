/*
 * Resets the shortcut and the camera each time the home screen is shown, then reads the profile to
 * decide whether the shortcut comes back.
 */
#include "game/ui/lobby/home/home_screen.h"

#include "game/data/user_local_data.h"
#include "game/ui/lobby/camera/camera_helper_on_change_screen.h"
#include "game/ui/lobby/tutorial/to_animal_mix_screen_button.h"

namespace UI::Screen::Home {

void HomeScreen::EnableFunc() {
  // Hidden first so that a shortcut left visible from an earlier showing disappears once its
  // condition no longer holds. The reference must be set before the screen is shown.
  toAnimalMixScreenButton->owner().SetActive(false);
  if (auto camera = UI::CameraHelper::CameraHelperOnChangeScreen::Instance()) camera->CameraToFace();
  const auto& profile = Data::UserLocalData::Instance();
  if (profile.NeverEquippedBodyPart && !profile.NeverInABattle) toAnimalMixScreenButton->owner().SetActive(true);
}

void HomeScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(toAnimalMixScreenButton);
}

}  // namespace UI::Screen::Home
