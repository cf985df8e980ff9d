#pragma once

#include <array>

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace UI::Screen::TrophyRoad {

class TrophyRoadScreen;

// The home screen's view of the trophy road: rank badge, trophy points, the slider of the
// milestone in progress, the picture of the next reward and a mark when rewards wait. Each time
// it is enabled it refreshes the road's progress from the milestone in progress.
class TrophyRoadButton : public engine::Component {
 public:
  // Rewards waiting from which the mark is shown.
  static constexpr int NotiFromClaimable = 2;

  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::Image> imageReward;
  engine::Ref<engine::Image> imageRank;
  engine::Ref<engine::Text> textTrophyPoint;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> objReward;
  engine::Ref<engine::GameObject> notiIcon;
  // Index 0 while rewards wait, 1 otherwise.
  std::array<engine::SpritePtr, 2> panelSprites;
  std::array<engine::SpritePtr, 2> giftPanelSprites;
  engine::Ref<engine::Image> panelImg;
  engine::Ref<engine::Image> giftPanelImg;
  engine::Ref<TrophyRoadScreen> trophyRoadScreen;

  // Opens the road over the home screen.
  void OnOpenTrophyRoadScreen();
  void Init(const engine::SpritePtr& spriteRank, float valueExp);
  void SetImageRank(const engine::SpritePtr& spriteRank);
  void SetSpriteReward(const engine::SpritePtr& spriteReward);
  // The last milestone is next: no next reward, a full slider.
  void SetLevelEnd(const engine::SpritePtr& spriteRank);
  void CheckIfShowNotiTrophyRoad();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void ShowTrophyPoints();

  engine::ListenerId openListener_;
};

}  // namespace UI::Screen::TrophyRoad
