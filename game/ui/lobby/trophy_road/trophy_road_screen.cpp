/*
 * Builds the column of milestones from the ranking rows, keeps the bubble with the player's points
 * at the slider in progress and tells the home button what comes next. Start fills the list of
 * trophy swords, spawns one milestone per row, hides the screen and only then finishes the home
 * button. isActive separates the build from later use, and currentIndexOnListMilestones marks the
 * milestone in progress.
 */
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"

#include <glm/glm.hpp>

#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/trophy_road/trophy_road_button.h"

namespace UI::Screen::TrophyRoad {

namespace {

using Reward = CommonData::ConstRewardUiTrophyRoad;

const std::vector<Blueprint::BlueprintData::PlayerRankingClass>& Rows() {
  return Data::CacheInGame::Instance().PlayerRankingArray.data;
}

}  // namespace

void TrophyRoadScreen::Start() {
  const auto& rows = Rows();
  // The road is built once, here: before the tables are read, or without a ranking table, it
  // stays empty.
  if (Data::CacheInGame::Instance().TablesRead && !rows.empty()) {
    // Filled before any milestone is set up, because sword milestones take their ids from it.
    SetListIdSwordTrophy();
    // Stops one row early so that rows[i + 1] exists. With thresholds 0, 100 and 250 the loop
    // makes two milestones, with next thresholds 100 and 250, and SetLevelEnd makes the third; a
    // single row gives only the end milestone.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      bool known = false;
      const engine::Prefab& milestoneTemplate = TemplateFor(rows[i].RewardType, known);
      auto milestone = SpawnMilestone(milestoneTemplate);
      if (!known) milestone->SetUpLevelStart();
      milestone->AssignTrophyRoad(rows[i], *this, rows[i + 1].TrophyPoint);
    }
    SetLevelEnd();
  }
  owner().SetActive(false);
  FinishHomeButton();
}

void TrophyRoadScreen::FinishHomeButton() {
  if (listMilestones.empty()) return;
  if (isActive) {
    // The last milestone was reached during the build.
    FinishAtLastMilestone();
    return;
  }
  isActive = true;
  // With milestone 3 in progress the button shows the reward of milestone 4; past the end the
  // picture is left as it is.
  const auto next = static_cast<std::size_t>(currentIndexOnListMilestones + 1);
  if (next < listMilestones.size()) trophyRoadButton->SetSpriteReward(listMilestones[next]->imageReward->sprite());
}

void TrophyRoadScreen::FinishAtLastMilestone() {
  Data::UserLocalData::Instance().TrophyItemNext = nullptr;
  // The list must not be empty here. Of eight milestones this picks index 6; a lone one is used
  // itself.
  const std::size_t beforeLast = listMilestones.size() >= 2 ? listMilestones.size() - 2 : 0;
  trophyRoadButton->SetLevelEnd(listMilestones[beforeLast]->imageIconsRank->sprite());
}

const engine::Prefab& TrophyRoadScreen::TemplateFor(const std::string& rewardType, bool& known) const {
  known = true;
  if (rewardType == Reward::Coin) return milestoneCoin;
  if (rewardType == Reward::Diamond) return milestoneDiamond;
  if (rewardType == Reward::BodyPart) return milestoneBodyPart;
  if (rewardType == Reward::Sword) return milestoneSword;
  // Other types fall back to the chest template too, but with known false, which makes Start call
  // SetUpLevelStart.
  known = rewardType == Reward::Chest;
  return milestoneChest;
}

engine::Ref<Milestone> TrophyRoadScreen::SpawnMilestone(const engine::Prefab& milestoneTemplate) {
  return engine::Instantiate(milestoneTemplate, posSpawnParent)->GetComponent<Milestone>();
}

void TrophyRoadScreen::SetListIdSwordTrophy() {
  for (const auto& sword : Data::CacheInGame::Instance().SwordCollectionArr.data) {
    if (sword.UnlockCondition == CommonData::ConstUnlockConditionFromBlueprint::TrophyPoint) {
      listIdSwordTrophy.push_back(sword.WeaponID);
    }
  }
}

int TrophyRoadScreen::GetIdSwordTrophy() {
  if (listIdSwordTrophy.empty()) return -1;
  const int id = listIdSwordTrophy.front();
  listIdSwordTrophy.erase(listIdSwordTrophy.begin());
  return id;
}

void TrophyRoadScreen::SetLevelEnd() {
  const auto& last = Rows().back();
  auto milestone = SpawnMilestone(milestoneChest);
  ScaleGift(milestone->imageBgGift->owner());
  milestone->AssignTrophyRoad(last, *this, -1);
  milestone->SetUpLevelEnd();
}

void TrophyRoadScreen::ScaleGift(engine::GameObject& objGift) {
  auto& gift = objGift.transform();
  // Multiplies the current scale, so a second call on one gift would compound: 1.2, then 1.44.
  gift.set_localScale(gift.localScale() * GiftScale);
  gift.set_position(gift.position() + glm::vec3(2.0f, 15.0f, 0.0f));
}

void TrophyRoadScreen::SetUpToImageExperience(const engine::Ref<engine::GameObject>& handle, int index) {
  SetUpExpStatus(handle);
  currentIndexOnListMilestones = index;
}

void TrophyRoadScreen::SetUpExpStatus(const engine::Ref<engine::GameObject>& parent) {
  SetTextExpStatus();
  // Under the handle the bubble follows the slider; its local position is set afterwards because
  // it is measured from the new parent.
  expStatus->transform().SetParent(parent->transformRef(), true);
  expStatus->transform().set_localPosition({0.0f, ExpStatusOffsetY, 0.0f});
}

void TrophyRoadScreen::SetTextExpStatus() {
  textRank->set_text(std::to_string(Data::UserLocalData::Instance().TrophyPoint));
}

void TrophyRoadScreen::CloseTrophyRoadScreen() { owner().SetActive(false); }

void TrophyRoadScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(posSpawnParent);
  map.Remap(textRank);
  map.Remap(expStatus);
  map.Remap(trophyRoadButton);
  map.Remap(listMilestones);
}

}  // namespace UI::Screen::TrophyRoad
