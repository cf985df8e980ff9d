/*
 * Stops game time while the revive offer is up and turns the player's answer into a change of
 * screens. Refusing sets isBackToLobby, which blocks the ad button and a late reward; accepting
 * asks for an ad whose callback passes through offer_ before it reaches ReviveCallBack. Each
 * showing clears the flag and renews the offer, and disabling the screen brings time back to
 * normal speed.
 */
#include "game/ui/fight/revive/revive_screen.h"

#include <string>

#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/services/ads_manager.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::Revive {
namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;

}  // namespace

void ReviveScreen::Awake() {
  UI::Popup::BindClick(noBtn, *this, [this] { OnNoBtn(); });
  UI::Popup::BindClick(watchAdsBtn, *this, [this] { OnWatchAdsBtn(); });
}

void ReviveScreen::SlowMotion(float percent) {
  engine::Time::SetTimeScale(percent);
  // At 0.5 the step becomes 0.01 s, so the number of physics steps per real second stays the same.
  // At 0 the step would be zero too, so the previous one is kept.
  if (percent > 0.0f) engine::Time::SetFixedDeltaTime(FixedStepAtNormalSpeed * percent);
}

void ReviveScreen::EnableFunc() {
  SlowMotion(0.0f);
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxLose);
  isBackToLobby = false;
  offer_.Renew();
}

void ReviveScreen::OnNoBtn() {
  // Set before the screens change and the interstitial is asked for, so a reward reported
  // meanwhile already finds the refusal.
  isBackToLobby = true;
  Manager::UIManager::Instance()->OpenUI(ConstUiName::LoadingToLobbyScreen, ConstUiName::ReviveScreen);
  if (auto ads = AdsManager::Instance()) ads->ShowInterstitial(false, nullptr, false);
}

void ReviveScreen::OnWatchAdsBtn() {
  if (isBackToLobby) return;
  auto ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowRewarded(offer_.PayOnce(*this, [this] { ReviveCallBack(); }), Placement, nullptr);
}

void ReviveScreen::ReviveCallBack() {
  if (isBackToLobby) return;
  // Set before RevivePlayerSignal goes out, so a listener that reads it while reviving the fighter
  // finds it true.
  Data::CacheInGame::Instance().PlayerUseBazooka = true;
  Manager::UIManager::Instance()->OpenUI(ConstUiName::InFightScreen, ConstUiName::ReviveScreen);
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::RevivePlayerSignal);
}

void ReviveScreen::OnTimeCountdown(int value) { countDownText->set_text(std::to_string(value)); }

void ReviveScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(noBtn);
  map.Remap(watchAdsBtn);
  map.Remap(countDownText);
}

}  // namespace UI::Screen::Revive
