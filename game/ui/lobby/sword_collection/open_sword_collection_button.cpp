/*
 * Opens the sword collection from the home screen and, at its start, makes sure the profile has a
 * current sword where it can.
 */
#include "game/ui/lobby/sword_collection/open_sword_collection_button.h"

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::Sword {

void OpenSwordCollectionButton::Start() {
  UI::Popup::BindClick(openBtn, *this, [this] { OnOpenBtn(); });
  auto& profile = Data::UserLocalData::Instance();
  // A current sword that is already set is left alone; only a missing one is filled in.
  if (!profile.OwnedSwords.empty()) {
    if (!profile.CurrentSword) profile.CurrentSword = profile.OwnedSwords.front();
    return;
  }
  // Without a "Default" row the profile stays as it was, and the next start searches again.
  for (const auto& row : Data::CacheInGame::Instance().SwordCollectionArr.data) {
    if (row.UnlockCondition == CommonData::ConstUnlockConditionFromBlueprint::Default) {
      profile.CurrentSword = row;
      profile.OwnedSwords.push_back(row);
      return;
    }
  }
}

void OpenSwordCollectionButton::OnOpenBtn() {
  auto ui = Manager::UIManager::Instance();
  ui->CloseUI(CommonData::ConstUiName::HomeScreen);
  ui->OpenUI(CommonData::ConstUiName::SwordCollectionScreen);
}

}  // namespace UI::Screen::Sword
