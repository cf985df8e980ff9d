/*
 * Fills two tabs with body-part cards and switches between them. Start launches BuildCards, which
 * binds the buttons and then creates the cards over many frames, while EnableFunc runs on each
 * opening and resets the view to the common tab. The profile flag NeverEquippedBodyPart decides
 * whether the build also hands a card to the tutorial.
 */
#include "game/ui/lobby/animal_mix/animal_mix_screen.h"

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/animal_mix/body_part_item.h"
#include "game/ui/lobby/camera/camera_helper_on_change_screen.h"
#include "game/ui/lobby/popup/bind_click.h"
#include "game/ui/lobby/tutorial/default_body_part_equipped_tutorial.h"

namespace UI::Screen::AnimalMix {

namespace {

using CommonData::ConstUiName;
using Item::BodyPartItem;

}  // namespace

void AnimalMixScreen::Start() { StartCoroutine(BuildCards()); }

void AnimalMixScreen::EnableFunc() {
  if (auto camera = UI::CameraHelper::CameraHelperOnChangeScreen::Instance()) camera->CameraToSide();
  OnRealCommonBtn();
}

engine::Routine AnimalMixScreen::BuildCards() {
  // Bound before the first wait, so the buttons do not depend on the cards being finished.
  UI::Popup::BindClick(realCommonBtn, *this, [this] { OnRealCommonBtn(); });
  UI::Popup::BindClick(realMythButton, *this, [this] { OnRealMythButton(); });
  UI::Popup::BindClick(backBtn, *this, [this] { OnBackBtn(); });
  // A copy: the table may be replaced while the cards are built over several frames.
  const auto rows = Data::CacheInGame::Instance().AnimalMixArr.data;
  auto& profile = Data::UserLocalData::Instance();
  for (const auto& row : rows) {
    const bool common = row.Category == CommonData::ConstCategoryFromBlueprint::Common;
    auto card = engine::Instantiate(bodyPartItemTemplate, common ? commonItemContent : mythItemContent)
                    ->GetComponent<BodyPartItem>();
    card->AssignItemData(row, fighterStatusUI);
    // The new card gets an end of frame before the tutorial uses it, so this card takes two waits,
    // here and below. The flag is cleared before the tutorial button is made, which keeps later
    // common cards out of this branch. It records that the tutorial was set up, not that the
    // player has equipped anything.
    if (common && profile.NeverEquippedBodyPart) {
      co_await engine::WaitForEndOfFrame();
      profile.NeverEquippedBodyPart = false;
      defaultBodyPartEquippedTutorial->CreateFakeBodyPartButton(card, row, fighterStatusUI);
    }
    co_await engine::WaitForEndOfFrame();
  }
}

// Sets both pages, so the result is the same whichever tab was showing; EnableFunc relies on this.
void AnimalMixScreen::OnRealCommonBtn() {
  commonTabObj->SetActive(true);
  mythTabObj->SetActive(false);
}

void AnimalMixScreen::OnRealMythButton() {
  commonTabObj->SetActive(false);
  mythTabObj->SetActive(true);
}

void AnimalMixScreen::OnBackBtn() {
  auto ui = Manager::UIManager::Instance();
  ui->CloseUI(ConstUiName::AnimalMixScreen);
  ui->OpenUI(ConstUiName::HomeScreen);
}

void AnimalMixScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(fighterStatusUI);
  map.Remap(commonItemContent);
  map.Remap(mythItemContent);
  map.Remap(commonTabObj);
  map.Remap(mythTabObj);
  map.Remap(realCommonBtn);
  map.Remap(realMythButton);
  map.Remap(backBtn);
  map.Remap(defaultBodyPartEquippedTutorial);
}

}  // namespace UI::Screen::AnimalMix
