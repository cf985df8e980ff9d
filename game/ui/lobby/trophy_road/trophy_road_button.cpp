/*
 * Keeps the home screen's trophy widget in step with the road. On enable it asks the milestone in
 * progress to refresh, or updates only the point texts when there is none, and then redraws the
 * waiting mark. The road screen in turn pushes the next reward's picture or the finished state
 * into it.
 */
#include "game/ui/lobby/trophy_road/trophy_road_button.h"

#include <memory>
#include <string>

#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"

namespace UI::Screen::TrophyRoad {

namespace {

using CommonData::ConstUiName;

void ShowSprite(engine::Image& image, engine::SpritePtr sprite) {
  image.set_sprite(std::move(sprite));
  image.SetNativeSize();
}

}  // namespace

void TrophyRoadButton::Awake() {
  // Held weakly: the button must not keep this component alive.
  openListener_ = openBtn->onClick().AddListener([weak = std::weak_ptr<engine::Object>(shared_from_this()), this] {
    auto alive = weak.lock();
    // The lock keeps the component in memory during the call, and IsDestroyed catches one that was
    // destroyed while something still refers to it.
    if (alive && !alive->IsDestroyed()) OnOpenTrophyRoadScreen();
  });
  if (auto ui = Manager::UIManager::Instance()) {
    trophyRoadScreen = ui->GetUI<TrophyRoadScreen>(ConstUiName::TrophyRoadScreen);
  }
}

void TrophyRoadButton::OnDestroy() {
  // Checked because the button may already be gone when this component is destroyed.
  if (openBtn) openBtn->onClick().RemoveListener(openListener_);
}

void TrophyRoadButton::OnEnable() {
  // The refresh comes first: the rewards it makes claimable decide the mark.
  const auto next = Data::UserLocalData::Instance().TrophyItemNext;
  // A link left by a road that is gone (a new screen root) is not followed.
  if (next && next->MilestoneNext && next->TrophyRoadScreen) {
    next->MilestoneNext->SetImageExperience(*next->TrophyRoadScreen);
  } else {
    // The slider, the badge and the reward picture keep their last state here; only the point
    // numbers are rewritten.
    ShowTrophyPoints();
    if (trophyRoadScreen) trophyRoadScreen->SetTextExpStatus();
  }
  CheckIfShowNotiTrophyRoad();
}

void TrophyRoadButton::OnOpenTrophyRoadScreen() {
  Manager::UIManager::Instance()->OpenUI(ConstUiName::TrophyRoadScreen);
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxTrophyRoadOn);
}

void TrophyRoadButton::Init(const engine::SpritePtr& spriteRank, float valueExp) {
  ShowTrophyPoints();
  slider->set_value(valueExp);
  SetImageRank(spriteRank);
}

void TrophyRoadButton::SetImageRank(const engine::SpritePtr& spriteRank) { ShowSprite(*imageRank, spriteRank); }

void TrophyRoadButton::SetSpriteReward(const engine::SpritePtr& spriteReward) {
  ShowSprite(*imageReward, spriteReward);
}

void TrophyRoadButton::SetLevelEnd(const engine::SpritePtr& spriteRank) {
  // Hides the reward picture only; the gift panel stays, and no method of this class shows
  // objReward again.
  objReward->SetActive(false);
  ShowSprite(*imageRank, spriteRank);
  ShowTrophyPoints();
  slider->set_value(1.0f);
}

void TrophyRoadButton::CheckIfShowNotiTrophyRoad() {
  // The cast keeps the comparison between signed numbers. One waiting reward is below
  // NotiFromClaimable, so index is 1 and the mark stays off; two give index 0 and turn it on.
  const bool waiting =
      static_cast<int>(Data::UserLocalData::Instance().CanClaimRewardList.size()) >= NotiFromClaimable;
  notiIcon->SetActive(waiting);
  const std::size_t index = waiting ? 0 : 1;
  panelImg->set_sprite(panelSprites[index]);
  giftPanelImg->set_sprite(giftPanelSprites[index]);
}

void TrophyRoadButton::ShowTrophyPoints() {
  textTrophyPoint->set_text(std::to_string(Data::UserLocalData::Instance().TrophyPoint));
}

void TrophyRoadButton::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(openBtn);
  map.Remap(imageReward);
  map.Remap(imageRank);
  map.Remap(textTrophyPoint);
  map.Remap(slider);
  map.Remap(objReward);
  map.Remap(notiIcon);
  map.Remap(panelImg);
  map.Remap(giftPanelImg);
  map.Remap(trophyRoadScreen);
}

}  // namespace UI::Screen::TrophyRoad
