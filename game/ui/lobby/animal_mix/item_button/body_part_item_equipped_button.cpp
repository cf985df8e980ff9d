/*
 * Takes a worn part off on a click: from the lobby model when a player exists, then from the
 * profile by slot name, after which the container refreshes and the equip signal goes out.
 */
#include "game/ui/lobby/animal_mix/item_button/body_part_item_equipped_button.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/player/player.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

void BodyPartItemEquippedButton::OnBtnClick() {
  if (!currentItemAnimalMixClass) return;
  // A reference into the stored row, so that row must not be replaced before UnEquipBodyPart has
  // used the name.
  const std::string& slot = currentItemAnimalMixClass->BodyPart;
  if (auto player = Gameplay::Character::Player::Player::Instance()) player->bodyPartController->HideBodyPart(slot);
  Data::UserLocalData::Instance().UnEquipBodyPart(slot);
  bodyPartItemButtonContainer->ChangeCharacterBodyPart();
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::EquipBodyPartSignal);
}

}  // namespace UI::Screen::AnimalMix::Item::ItemButton
