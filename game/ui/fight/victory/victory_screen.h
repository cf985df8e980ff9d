#pragma once

#include <vector>

#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/ui/fight/rewarded_offer.h"
#include "game/ui/fight/board_ranking_container.h"
#include "game/ui/fight/victory/star_container.h"
#include "game/ui/fight/victory/victory_reward_by_rank.h"

namespace UI::Screen::InFight {
class InFightScreen;
}

namespace UI::Screen::Victory {

// The end of every fight the player survives: the final place among all fighters, its reward,
// the fight's kills added to the saved count, and two ways back to the lobby: declining (with an
// interstitial) or a rewarded ad that pays the same reward again, once.
// The kill-count unlock widget lives on this screen too; its own enable step runs after this
// screen's, so it sees the new kill count.
class VictoryScreen : public UI::UIBase {
 public:
  static constexpr const char* Placement = "Double_Reward_On_Victory_Screen";

  engine::Ref<engine::Button> noBtn;
  engine::Ref<engine::Button> watchAdsBtn;
  engine::Ref<VictoryRewardByRank> victoryRewardByRank;
  engine::Ref<engine::Text> killCountTxt;
  engine::Ref<engine::Text> inGameRankTxt;
  engine::Ref<engine::Image> rankIconImg;
  // Places 1, 2 and 3.
  std::vector<engine::SpritePtr> rankIcons;
  engine::Ref<UI::Screen::InFight::BoardRanking::BoardRankingContainer> boardRankingContainer;
  // Not used by the victory.
  engine::Ref<StarContainer> starContainer;
  engine::Ref<UI::Screen::InFight::InFightScreen> inFightScreen;
  // Set once the double is granted: both buttons are locked.
  bool canNotClickBtn = false;

  // 1-based: the player's row on the ranking board, else 1 plus the bots with more experience.
  int CalculatePlayerRank();
  void UpdateRankStatus(int playerRank);
  engine::Ref<UI::Screen::InFight::InFightScreen> GetInFightScreen();
  void OnNoBtn();
  void OnWatchAdsBtn();
  // The reward of the double offer on screen.
  void OnEarnReward();

 protected:
  void Awake() override;
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  RewardedOffer offer_;
};

}  // namespace UI::Screen::Victory
