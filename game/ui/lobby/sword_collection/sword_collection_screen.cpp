/*
 * Fills the sword list from the loaded table and switches between this screen and the home screen.
 * Start launches a coroutine that binds the back button and then adds the cards, each of which
 * receives its row and the shared fighter status panel.
 */
#include "game/ui/lobby/sword_collection/sword_collection_screen.h"

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/camera/camera_helper_on_change_screen.h"
#include "game/ui/lobby/popup/bind_click.h"
#include "game/ui/lobby/sword_collection/sword_item.h"

namespace UI::Screen::SwordCollection {

void SwordCollectionScreen::Start() { StartCoroutine(BuildCards()); }

void SwordCollectionScreen::EnableFunc() {
  if (auto camera = UI::CameraHelper::CameraHelperOnChangeScreen::Instance()) camera->CameraToSide();
}

engine::Routine SwordCollectionScreen::BuildCards() {
  UI::Popup::BindClick(backBtn, *this, [this] { OnBackBtn(); });
  // A copy: the table may be replaced while the cards are built over several frames.
  const auto rows = Data::CacheInGame::Instance().SwordCollectionArr.data;
  // Yielding after each card spreads the work: 20 rows take 20 frames, and an empty table adds no
  // card.
  for (const auto& row : rows) {
    engine::Instantiate(swordItemTemplate, itemContent)->GetComponent<Item::SwordItem>()->AssignItemData(row, fighterStatusUI);
    co_await engine::WaitForEndOfFrame();
  }
}

void SwordCollectionScreen::OnBackBtn() {
  auto ui = Manager::UIManager::Instance();
  ui->CloseUI(CommonData::ConstUiName::SwordCollectionScreen);
  ui->OpenUI(CommonData::ConstUiName::HomeScreen);
}

// The card template is a Prefab rather than a Ref and is not passed to the map.
void SwordCollectionScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(fighterStatusUI);
  map.Remap(itemContent);
  map.Remap(backBtn);
}

}  // namespace UI::Screen::SwordCollection
