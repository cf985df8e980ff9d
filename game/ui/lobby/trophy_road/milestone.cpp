/*
 * Keeps one step of the trophy road in line with the profile's points. AssignTrophyRoad fills the
 * milestone, appends it to the road's list and draws its progress; on a later refresh
 * SetImageExperience passes control along that list to the milestone in progress, which updates
 * the home button and is remembered in the profile. A reached threshold is stored as claimable,
 * and a click on the reward moves it to the claimed list. Milestones must be assigned in road
 * order, because their list positions are used as indexes.
 */
#include "game/ui/lobby/trophy_road/milestone.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/core/ui_manager.h"
#include "game/data/atlas_loader.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/trophy_road/trophy_road_button.h"
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"

namespace UI::Screen::TrophyRoad {

namespace {

Data::UserLocalData& Profile() { return Data::UserLocalData::Instance(); }

void ShowSprite(engine::Image& image, engine::SpritePtr sprite) {
  image.set_sprite(std::move(sprite));
  image.SetNativeSize();
}

// These read back whatever sprite the milestone's image holds at the moment, so the image must be
// filled before the home button asks for it.
engine::SpritePtr RewardPicture(const Milestone& milestone) { return milestone.imageReward->sprite(); }
engine::SpritePtr BadgePicture(const Milestone& milestone) { return milestone.imageIconsRank->sprite(); }

}  // namespace

void Milestone::AssignTrophyRoad(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen,
                                 int _trophyPointNext) {
  trophyPointNext = _trophyPointNext;
  // The badge sprite is set either way: the home button reads it from any milestone.
  ShowSprite(*imageIconsRank, AtlasSprite(Data::AtlasLoader::Instance().TrophyRankAtlas, playerRankingClass.Rank));
  // Only the first milestone of a run of equal ranks shows its badge: for ranks A, A, B the first
  // and third do. With no rank stored yet, the milestone counts as a new rank.
  if (!trophyRoadScreen.Rank() || *trophyRoadScreen.Rank() != playerRankingClass.Rank) {
    trophyRoadScreen.SetRank(playerRankingClass.Rank);
    trophyRoadScreen.ScaleGift(imageBgGift->owner());
  } else {
    imageIconsRank->owner().SetActive(false);
  }
  trophyPointCurrent = playerRankingClass.TrophyPoint;
  textTrophyPoint->set_text(std::to_string(trophyPointCurrent));
  // The list entry must exist before the progress is drawn, since SetImageExperience works with
  // the list's size and this milestone's index.
  SetUpReWard(playerRankingClass, trophyRoadScreen);
  SetImageExperience(trophyRoadScreen);
  // Held weakly: the button must not keep this milestone alive.
  btnReward->onClick().AddListener([weak = std::weak_ptr<engine::Object>(shared_from_this()), this] {
    auto alive = weak.lock();
    if (alive && !alive->IsDestroyed()) ClickButtonReward();
  });
}

void Milestone::SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) {
  RewardValueType = playerRankingClass.RewardValue;
  trophyRoadScreen.listMilestones.push_back(Self<Milestone>());
  currentIndexOnList = static_cast<int>(trophyRoadScreen.listMilestones.size()) - 1;
}

// Compares the points with this milestone's two thresholds. While isActive is false a milestone
// draws only itself; once it is true, a passed milestone hands over to the next, so a refresh can
// start at the last known one and walk forward.
void Milestone::SetImageExperience(TrophyRoadScreen& trophyRoadScreen) {
  const int points = Profile().TrophyPoint;
  const int count = static_cast<int>(trophyRoadScreen.listMilestones.size());

  // -1 marks the last milestone, which has no next threshold and so no progress to measure.
  if (trophyPointNext == -1) {
    if (points >= trophyPointCurrent) {
      SetUpBgAndSlider(trophyRoadScreen, 0.0f);
      // The handle goes to the entry before the last: with ten milestones, index 8.
      trophyRoadScreen.SetUpToImageExperience(handle, count - 2);
      // A refresh after the build that walks up to here ends the home button as the build does.
      if (trophyRoadScreen.isActive) trophyRoadScreen.FinishAtLastMilestone();
      trophyRoadScreen.isActive = true;
    }
    return;
  }

  if (trophyPointNext < points) {
    SetUpBgAndSlider(trophyRoadScreen, 1.0f);
    if (!trophyRoadScreen.isActive) return;
    const int index = trophyRoadScreen.currentIndexOnListMilestones;
    if (index + 1 >= count) return;
    const auto following = trophyRoadScreen.listMilestones[static_cast<std::size_t>(index + 1)];
    // The shared index moves only when the walk has caught up with it. From milestone 3 with index
    // 3, milestone 4 is called while the index is still 3, raises it to 4 and is called a second
    // time before handing over to 5.
    if (currentIndexOnList >= index + 1) trophyRoadScreen.currentIndexOnListMilestones = index + 1;
    following->SetImageExperience(trophyRoadScreen);
    return;
  }

  // Not reached yet: the bar, the claimable list and the home button stay untouched.
  if (points < trophyPointCurrent) return;

  // The share of the way between the two thresholds: from 100 to 200, 150 points give 0.5 and 200
  // give exactly 1.
  const float value =
      static_cast<float>(points - trophyPointCurrent) / static_cast<float>(trophyPointNext - trophyPointCurrent);
  SetUpBgAndSlider(trophyRoadScreen, value);
  trophyRoadScreen.SetUpToImageExperience(handle, currentIndexOnList);
  auto& button = *trophyRoadScreen.trophyRoadButton;
  if (value < 1.0f) {
    button.Init(BadgePicture(*this), value);
    Profile().TrophyItemNext = std::make_shared<ItemsTrophyNext>(
        ItemsTrophyNext{Self<Milestone>(), trophyRoadScreen.Self<TrophyRoadScreen>()});
    return;
  }
  // Before the road is active the next milestone may not be in the list yet; it draws its own
  // start when it is assigned.
  if (!trophyRoadScreen.isActive) return;

  // The points stand exactly on the next threshold: that milestone is the one in progress.
  const auto& milestones = trophyRoadScreen.listMilestones;
  Milestone& next = *milestones[static_cast<std::size_t>(currentIndexOnList + 1)];
  next.SetUpBgAndSlider(trophyRoadScreen, 0.0f);
  // If another milestone follows `next`, the home button starts at zero progress and shows that
  // later milestone's reward; otherwise the road has ended and no milestone in progress is kept.
  if (next.currentIndexOnList + 1 < count) {
    button.Init(BadgePicture(next), 0.0f);
    Profile().TrophyItemNext = std::make_shared<ItemsTrophyNext>(
        ItemsTrophyNext{next.Self<Milestone>(), trophyRoadScreen.Self<TrophyRoadScreen>()});
    button.SetSpriteReward(RewardPicture(*milestones[static_cast<std::size_t>(next.currentIndexOnList + 1)]));
  } else {
    button.SetLevelEnd(BadgePicture(next));
    Profile().TrophyItemNext = nullptr;
  }
}

// Call this only for a milestone whose threshold is reached: unless the reward is already claimed,
// it is stored as claimable and its button enabled, whatever `value` is.
void Milestone::SetUpBgAndSlider(TrophyRoadScreen& trophyRoadScreen, float value) {
  sliderExp->set_value(value);
  if (IsUnlockReWard()) {
    imageComplete->owner().SetActive(true);
    btnReward->set_interactable(false);
    return;
  }
  // Repeats go, also those an earlier run may have stored; first places and order are kept.
  auto& claimable = Profile().CanClaimRewardList;
  claimable.push_back(trophyPointCurrent);
  std::vector<int> unique;
  for (int threshold : claimable) {
    if (std::find(unique.begin(), unique.end(), threshold) == unique.end()) unique.push_back(threshold);
  }
  claimable = std::move(unique);
  btnReward->set_interactable(true);
  imageBgGift->set_sprite(trophyRoadScreen.imageBgGiftGold);
}

// True once the reward has been claimed, not merely reached. The threshold is the key, so two
// milestones with equal points would share one claim.
bool Milestone::IsUnlockReWard() const {
  const auto& claimed = Profile().ListRankUnlockReward;
  return std::find(claimed.begin(), claimed.end(), trophyPointCurrent) != claimed.end();
}

void Milestone::ClickButtonReward() {
  // The claim is recorded first, so the profile already contains it when the reward screen opens.
  UnlockItemComplete();
  Manager::UIManager::Instance()->OpenUI(CommonData::ConstUiName::UnlockItemScreen);
  SetUpRewardUnlock();
}

void Milestone::UnlockItemComplete() {
  imageBgGift->set_sprite(imageBgDone);
  imageComplete->owner().SetActive(true);
  // Disabling the button keeps another click from adding the threshold to the claimed list twice.
  btnReward->set_interactable(false);
  Profile().ListRankUnlockReward.push_back(trophyPointCurrent);
  auto& claimable = Profile().CanClaimRewardList;
  // SetUpBgAndSlider removes repeats, so erasing the first match is enough; a threshold that is
  // not listed is simply passed over.
  auto first = std::find(claimable.begin(), claimable.end(), trophyPointCurrent);
  if (first != claimable.end()) claimable.erase(first);
}

void Milestone::SetUpLevelStart() { gift->SetActive(false); }

void Milestone::SetUpLevelEnd() { sliderBg->SetActive(false); }

// Changes only the button; the profile's claimable and claimed lists stay as they are.
void Milestone::SetActiveButtonReward(bool isActive) { btnReward->set_interactable(isActive); }

void Milestone::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(gift);
  map.Remap(sliderBg);
  map.Remap(btnReward);
  map.Remap(imageComplete);
  map.Remap(sliderExp);
  map.Remap(handle);
  map.Remap(imageReward);
  map.Remap(imageBgGift);
  map.Remap(textTrophyPoint);
  map.Remap(imageIconsRank);
}

}  // namespace UI::Screen::TrophyRoad
