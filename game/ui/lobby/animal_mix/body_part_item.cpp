/*
 * Fills one body-part card from its table row. AssignItemData sets the pictures and the name and
 * then calls UpdateItemVisual, which touches nothing but the action buttons and so can be called
 * alone when the player's hold on the part changes.
 */
#include "game/ui/lobby/animal_mix/body_part_item.h"

#include "game/core/string_helper.h"
#include "game/data/atlas_loader.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/atlas_sprite.h"

namespace UI::Screen::AnimalMix::Item {

void BodyPartItem::AssignItemData(const AnimalMixClass& animalMixClass,
                                  const engine::Ref<FighterStatusUI>& fighterStatusUI) {
  const auto& atlases = Data::AtlasLoader::Instance();
  bodyPartImg->set_sprite(AtlasSprite(atlases.AnimalMixIconAtlas, animalMixClass.IconName));
  // Atlas names are built from the row's lower-cased text: a Category of "Common" gives
  // "panel_common".
  bodyPartTypeImg->set_sprite(
      AtlasSprite(atlases.CollectionPanelAndIconAtlas, "ic_" + ProjectUtils::StringHelper::ToLower(animalMixClass.BodyPart)));
  rarityPanel->set_sprite(
      AtlasSprite(atlases.CollectionPanelAndIconAtlas, "panel_" + ProjectUtils::StringHelper::ToLower(animalMixClass.Category)));
  // Comes after the sprite is set, because the size is taken from it. The panel and the slot icon
  // keep the size they were built with.
  bodyPartImg->SetNativeSize();
  animalTxt->set_text(ProjectUtils::StringHelper::ToUpper(animalMixClass.Animal));
  // Set before UpdateItemVisual, so the container already has the panel when it handles the row.
  bodyPartItemButtonContainer->FighterStatusUI = fighterStatusUI;
  UpdateItemVisual(animalMixClass);
}

void BodyPartItem::UpdateItemVisual(const AnimalMixClass& animalMixClass) {
  bodyPartItemButtonContainer->ValidateButtonState(animalMixClass);
  bodyPartItemButtonContainer->AssignAnimalMixClassToItemButton(animalMixClass);
}

void BodyPartItem::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(bodyPartItemButtonContainer);
  map.Remap(rarityPanel);
  map.Remap(bodyPartTypeImg);
  map.Remap(bodyPartImg);
  map.Remap(animalTxt);
}

}  // namespace UI::Screen::AnimalMix::Item
