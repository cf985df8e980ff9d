#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/trophy_road/items_trophy_next.h"

namespace UI::Screen::TrophyRoad {

class TrophyRoadScreen;

// One step of the trophy road: a trophy threshold with its reward, the slider toward the next
// threshold and the claim button. Once the player's trophy points reach the threshold the reward
// can be claimed, once; the kinds of reward derive from this.
class Milestone : public engine::Component {
 public:
  using ItemsTrophyNext = TrophyRoad::ItemsTrophyNext;
  using PlayerRankingClass = Blueprint::BlueprintData::PlayerRankingClass;

  engine::Ref<engine::GameObject> gift;      // hidden on a row without a reward
  engine::Ref<engine::GameObject> sliderBg;  // hidden on the last milestone
  engine::Ref<engine::Button> btnReward;     // not interactable until the threshold is reached
  engine::Ref<engine::Image> imageComplete;  // the tick of a claimed reward
  engine::Ref<engine::Slider> sliderExp;     // from this threshold (0) to the next one (1)
  engine::SpritePtr imageBgDone;
  engine::Ref<engine::GameObject> handle;  // the slider handle, parent of the bubble while in progress
  engine::Ref<engine::Image> imageReward;
  engine::Ref<engine::Image> imageBgGift;
  engine::Ref<engine::Text> textTrophyPoint;
  engine::Ref<engine::Image> imageIconsRank;
  int trophyPointCurrent = 0;
  int trophyPointNext = 0;  // -1 on the last milestone
  std::string RewardValueType;
  int currentIndexOnList = 0;

  // Sets the milestone up from its row, with the next row's threshold (-1 for the last).
  void AssignTrophyRoad(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen,
                        int _trophyPointNext);
  // The base records the row's value and joins the road's list; the kinds show their reward.
  virtual void SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen);
  // Fills the unlock item screen after a claim.
  virtual void SetUpRewardUnlock() = 0;
  // The base marks the milestone claimed; the kinds then grant the reward.
  virtual void UnlockItemComplete();

  // The progress of the player's trophy points on this milestone. Once the road is built, a
  // milestone the points have passed hands on to the following ones, so a refresh from the
  // milestone in progress walks forward to the new one.
  void SetImageExperience(TrophyRoadScreen& trophyRoadScreen);
  // The slider's value and, the threshold being reached, claimed or claimable.
  void SetUpBgAndSlider(TrophyRoadScreen& trophyRoadScreen, float value);
  bool IsUnlockReWard() const;
  void ClickButtonReward();
  void SetUpLevelStart();
  void SetUpLevelEnd();
  void SetActiveButtonReward(bool isActive);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::TrophyRoad
