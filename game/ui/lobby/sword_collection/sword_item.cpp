/*
 * Shows one row of the sword table on a card. AssignItemData sets the pictures and title, then
 * calls UpdateItemVisual, which writes the attack and has the container update its buttons.
 */
#include "game/ui/lobby/sword_collection/sword_item.h"

#include "game/core/string_helper.h"
#include "game/data/atlas_loader.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/atlas_sprite.h"

namespace UI::Screen::SwordCollection::Item {

void SwordItem::AssignItemData(const SwordCollectionClass& swordCollectionClass,
                               const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI) {
  const auto& atlases = Data::AtlasLoader::Instance();
  // The icons are numbered from 1: sword 0 is "1".
  swordImg->set_sprite(AtlasSprite(atlases.SwordCollectionIconAtlas, std::to_string(swordCollectionClass.WeaponID + 1)));
  // The category names the panel in lower case and the title in upper case: "Rare" gives
  // "panel_rare" and "RARE".
  rarityPanel->set_sprite(AtlasSprite(atlases.CollectionPanelAndIconAtlas,
                                      "panel_" + ProjectUtils::StringHelper::ToLower(swordCollectionClass.Category)));
  // The size is taken from the sprite, so this must follow set_sprite.
  swordImg->SetNativeSize();
  swordNameTxt->set_text(ProjectUtils::StringHelper::ToUpper(swordCollectionClass.Category));
  // Set before UpdateItemVisual, so the container already holds the status panel when it handles
  // the row.
  swordItemButtonContainer->FighterStatusUI = fighterStatusUI;
  UpdateItemVisual(swordCollectionClass);
}

void SwordItem::UpdateItemVisual(const SwordCollectionClass& swordCollectionClass) {
  atkDamage->set_text("ATK: " + std::to_string(swordCollectionClass.Damage));
  swordItemButtonContainer->ValidateButtonState(swordCollectionClass);
  swordItemButtonContainer->AssignSwordCollectionClassToItemButton(swordCollectionClass);
}

void SwordItem::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(swordItemButtonContainer);
  map.Remap(rarityPanel);
  map.Remap(swordImg);
  map.Remap(swordNameTxt);
  map.Remap(atkDamage);
}

}  // namespace UI::Screen::SwordCollection::Item
