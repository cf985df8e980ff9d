/*
 * Turns the end of a won fight into a place, a reward and a saved kill count. Enabling the screen
 * works out the place once and passes that number to both the rank display and the reward slots.
 * From there the two buttons lead on: declining opens the loading screen, while the ad route ends
 * in OnEarnReward, which starts the routine that pays the recorded amounts again. The flag
 * canNotClickBtn ties this together: it is cleared on enable, set when the double is granted, and
 * checked by both buttons and by the grant itself.
 */
#include "game/ui/fight/victory/victory_screen.h"

#include <string>

#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/i_character_base.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/services/ads_manager.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::Victory {
namespace {

using CommonData::ConstUiName;

// Without a player the experience counts as 0, which still gives CalculatePlayerRank a number to
// compare.
int PlayerExp() {
  auto player = Gameplay::Character::Player::Player::Instance();
  return player ? player->characterLevelController->Exp : 0;
}

}  // namespace

void VictoryScreen::Awake() {
  UI::Popup::BindClick(noBtn, *this, [this] { OnNoBtn(); });
  UI::Popup::BindClick(watchAdsBtn, *this, [this] { OnWatchAdsBtn(); });
}

// A run pays the reward and adds the kills to the saved total, so it must happen once per fight.
void VictoryScreen::EnableFunc() {
  canNotClickBtn = false;
  offer_.Renew();
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxWin);
  const int place = CalculatePlayerRank();
  UpdateRankStatus(place);
  victoryRewardByRank->ShowAndEarnRewardByRank(place);
  const int kills = GetInFightScreen()->killCountTxt->GetKillCount();
  Data::UserLocalData::Instance().KillCount += kills;
  killCountTxt->set_text(std::to_string(kills));
}

// Looked up on first use and then kept. The lookup goes straight through the UI manager, which
// must exist by then.
engine::Ref<UI::Screen::InFight::InFightScreen> VictoryScreen::GetInFightScreen() {
  if (!inFightScreen) {
    inFightScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::InFight::InFightScreen>(ConstUiName::InFightScreen);
  }
  return inFightScreen;
}

int VictoryScreen::CalculatePlayerRank() {
  const auto board = boardRankingContainer ? boardRankingContainer : GetInFightScreen()->boardRankingContainer;
  // A row on the board wins over the count below; -1 means the player has none.
  if (const int row = board->GetPlayerRankIfHave(); row != -1) return row;
  const auto& bots = Data::CacheInGame::Instance().CharacterBaseInFightList;
  const int exp = PlayerExp();
  // Ties count in the player's favour; bots destroyed in the fight count as well.
  int place = static_cast<int>(bots.size()) + 1;
  // Starts from last place and moves up one for each bot the player equals or beats. With bots at
  // 10, 20, 30 and 40 and a player at 20, the place goes from 5 to 3.
  for (const auto& bot : bots) {
    if (exp >= bot->CharacterLevelController()->Exp) --place;
  }
  return place;
}

// Place 1 takes rankIcons[0]. With three icons, place 4 still shows "#4" but hides the icon and
// returns before the list is indexed.
void VictoryScreen::UpdateRankStatus(int playerRank) {
  inGameRankTxt->set_text("#" + std::to_string(playerRank));
  const bool onThePodium = playerRank >= 1 && playerRank <= static_cast<int>(rankIcons.size());
  rankIconImg->owner().SetActive(onThePodium);
  if (!onThePodium) return;
  rankIconImg->set_sprite(rankIcons[static_cast<std::size_t>(playerRank - 1)]);
  rankIconImg->SetNativeSize();
}

void VictoryScreen::OnNoBtn() {
  if (canNotClickBtn) return;
  Manager::UIManager::Instance()->OpenUI(ConstUiName::LoadingToLobbyScreen, ConstUiName::VictoryScreen);
  if (auto ads = AdsManager::Instance()) ads->ShowInterstitial(false, nullptr, false);
}

void VictoryScreen::OnWatchAdsBtn() {
  if (canNotClickBtn) return;
  auto ads = AdsManager::Instance();
  if (!ads) return;
  // The buttons are not locked here but in OnEarnReward, so an ad that ends without a reward
  // leaves both of them usable.
  ads->ShowRewarded(offer_.PayOnce(*this, [this] { OnEarnReward(); }), Placement, nullptr);
}

void VictoryScreen::OnEarnReward() {
  // A reward reported twice pays the double once.
  if (canNotClickBtn) return;
  canNotClickBtn = true;
  victoryRewardByRank->StartCoroutine(victoryRewardByRank->DoubleTheReward());
}

void VictoryScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(noBtn);
  map.Remap(watchAdsBtn);
  map.Remap(victoryRewardByRank);
  map.Remap(killCountTxt);
  map.Remap(inGameRankTxt);
  map.Remap(rankIconImg);
  map.Remap(boardRankingContainer);
  map.Remap(starContainer);
  map.Remap(inFightScreen);
}

}  // namespace UI::Screen::Victory
