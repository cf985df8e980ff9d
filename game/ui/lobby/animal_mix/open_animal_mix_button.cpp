/*
 * Switches from the home screen to the animal-mix screen on a click, and at its start seeds an
 * empty collection from the cached part table.
 */
#include "game/ui/lobby/animal_mix/open_animal_mix_button.h"

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::AnimalMix {

void OpenAnimalMixButton::Start() {
  UI::Popup::BindClick(openBtn, *this, [this] { OnOpenBtn(); });
  auto& profile = Data::UserLocalData::Instance();
  // One owned part is enough to skip the seeding, so later starts don't add the default part
  // again.
  if (!profile.OwnedBodyParts.empty()) return;
  for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) {
    if (row.UnlockCondition == CommonData::ConstUnlockConditionFromBlueprint::Default) {
      profile.OwnedBodyParts.push_back(row);
      // Stops at the first match; if no row matches, the collection stays empty.
      return;
    }
  }
}

void OpenAnimalMixButton::OnOpenBtn() {
  auto ui = Manager::UIManager::Instance();
  ui->CloseUI(CommonData::ConstUiName::HomeScreen);
  ui->OpenUI(CommonData::ConstUiName::AnimalMixScreen);
}

}  // namespace UI::Screen::AnimalMix
