#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::TrophyRoad {

class TrophyRoadButton;

// The trophy road: one milestone per row of the player ranking table, built once at the screen's
// start (then the screen hides itself), with a bubble showing the player's trophy points under
// the slider handle of the milestone in progress. The first milestone of each rank shows the
// rank badge and a larger gift; the last row is always a chest.
class TrophyRoadScreen : public UI::UIBase {
 public:
  // The bubble's place under a slider handle, and the lift and growth of a rank's first gift.
  static constexpr float ExpStatusOffsetY = -150.0f;
  static constexpr float GiftScale = 1.2f;

  engine::Prefab milestoneCoin;
  engine::Prefab milestoneChest;
  engine::Prefab milestoneBodyPart;
  engine::Prefab milestoneSword;
  engine::Prefab milestoneDiamond;
  engine::Ref<engine::Transform> posSpawnParent;
  engine::Ref<engine::Text> textRank;
  engine::Ref<engine::GameObject> expStatus;
  engine::Ref<TrophyRoadButton> trophyRoadButton;
  int currentIndexOnListMilestones = 0;
  std::vector<engine::Ref<Milestone>> listMilestones;
  engine::SpritePtr imageChessSmall;
  engine::SpritePtr imageChessBig;
  engine::SpritePtr imageChessGiant;
  engine::SpritePtr imageBgGiftGold;
  // False while the road is built; then a passed milestone hands the progress on.
  bool isActive = false;
  std::vector<int> listIdSwordTrophy;

  const std::optional<std::string>& Rank() const { return rank_; }
  void SetRank(std::optional<std::string> rank) { rank_ = std::move(rank); }

  // The weapon ids of the swords unlocked by trophy points, in sword-table order.
  void SetListIdSwordTrophy();
  // Takes the first of them; -1 when none is left.
  int GetIdSwordTrophy();
  // Builds the last milestone, a chest whatever its row says.
  void SetLevelEnd();
  // 1.2 times larger, then moved by (+2, +15, 0) in the world.
  void ScaleGift(engine::GameObject& objGift);
  void SetUpToImageExperience(const engine::Ref<engine::GameObject>& handle, int index);
  void SetUpExpStatus(const engine::Ref<engine::GameObject>& parent);
  void SetTextExpStatus();
  void CloseTrophyRoadScreen();
  // The points have reached the last milestone: no milestone in progress any more, and the home
  // button shows the badge of the milestone before the last, a full slider and no next reward.
  void FinishAtLastMilestone();

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Ref<Milestone> SpawnMilestone(const engine::Prefab& milestoneTemplate);
  const engine::Prefab& TemplateFor(const std::string& rewardType, bool& known) const;
  void FinishHomeButton();

  std::optional<std::string> rank_;
};

}  // namespace UI::Screen::TrophyRoad
