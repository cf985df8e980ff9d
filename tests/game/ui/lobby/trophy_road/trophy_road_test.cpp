/*
 * A trophy road and its home button are built here from a small ranking table, then driven by
 * points, clicks and re-enables. Table, atlas and profile are shared singletons, so whatever a
 * test writes into them before Build is what the build reads. Build sets the points, creates the
 * objects and steps one frame. A later change to TrophyPoint shows up after ReturnToHome, which
 * makes the button refresh itself and the road. The checks then compare the profile's claim lists
 * with the sliders, sprites and texts on both objects.
 */
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/resources/sprite_atlas.h"
#include "game/core/ui_manager.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/trophy_road/milestone_chest.h"
#include "game/ui/lobby/trophy_road/trophy_road_templates.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"

namespace {

using Blueprint::BlueprintData::PlayerRankingClass;
using engine::GameObject;
using engine::Ref;
using UI::Screen::TrophyRoad::Milestone;
using UI::Screen::TrophyRoad::TrophyRoadButton;
using UI::Screen::TrophyRoad::TrophyRoadScreen;
using UI::Screen::TrophyRoad::TrophyRoadTemplates;
using UI::Screen::UnlockRewardScreen::UnlockItemScreenTemplates;

std::string SpriteName(const Ref<engine::Image>& image) { return image->sprite() ? image->sprite()->name : "<none>"; }

// A road of five milestones at 0, 100, 200, 300 and 400 trophy points over three ranks; the
// first row has no reward kind. The home button sits on the home screen beside the road.
class TrophyRoadTest : public ::testing::Test {
 protected:
  // Runs for every test, so a test may edit or clear the ranking table without affecting the next
  // one. The edit has to come before Build.
  TrophyRoadTest() {
    Data::CacheInGame::Instance().TablesRead = true;
    // The thresholds lie 100 apart, so fractions are easy to work out: 150 points are (150 - 100)
    // / 100 = 0.5 of the way through the second row.
    Data::CacheInGame::Instance().PlayerRankingArray.data = {
        {0, "None", "", "Bronze", 1.0f},      {100, "Coin", "150", "Bronze", 1.0f},
        {200, "Chest", "Small", "Silver", 1.0f}, {300, "Diamond", "5", "Silver", 1.0f},
        {400, "Sword", "Epic", "Gold", 1.0f},
    };
    // The sprite names match the rank column of the table above; the badge checks compare against
    // these names.
    Data::AtlasLoader::Instance().TrophyRankAtlas = std::make_shared<const engine::SpriteAtlas>(
        "TrophyRankAtlas",
        std::vector<engine::Sprite>{{"Bronze", "", 64, 64}, {"Silver", "", 64, 64}, {"Gold", "", 64, 64}});
  }

  // The screen root as the lobby meets it, then the first frame, in which the road is built. A
  // second build starts again from a new profile.
  void Build(int trophyPoints) {
    // On the first call root is still null, so profile values a test stored beforehand survive. A
    // later call destroys the old objects and resets the profile, claims included; anything stored
    // between two builds is lost.
    if (root) {
      engine::DestroyImmediate(root);
      profile = Data::UserLocalData{};
    }
    // Set before the first frame, because the road is built in that frame and takes its claims and
    // sliders from these points.
    profile.TrophyPoint = trophyPoints;
    {
      // The inner block ends the scope before runtime.Step(), when the whole hierarchy and the UI
      // manager's list are in place.
      engine::ConstructionScope scope;
      root = GameObject::Create("UIRoot");
      auto homeObject = GameObject::Create("HomeScreen", root->transformRef());
      auto home = homeObject->AddComponent<UI::UIBase>();
      // The button comes first because BuildScreen takes it as an argument.
      button = TrophyRoadTemplates::BuildButton(homeObject->transformRef());
      road = TrophyRoadTemplates::BuildScreen(root->transformRef(), button);
      unlockScreen = UnlockItemScreenTemplates::BuildScreen(root->transformRef());
      root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = {home, road, unlockScreen};
    }
    runtime.Step();
  }

  // Uses at(), so a road with too few milestones throws instead of reading past the end of the
  // list.
  Milestone& At(std::size_t index) const { return *road->listMilestones.at(index); }
  // There is one bubble for the whole road. It is moved by changing its parent, so the handle it
  // hangs from identifies the milestone in progress.
  bool BubbleUnder(const Milestone& milestone) const {
    return road->expStatus->transform().parent() == milestone.handle->transformRef();
  }
  // The button is already active after a build, so it has to go off first; switching it on again
  // is then a real enable, which is what triggers the refresh.
  void ReturnToHome() const {
    button->owner().SetActive(false);
    button->owner().SetActive(true);
  }
  // The difference of two world positions, so the result does not depend on where along the road
  // the milestone sits.
  glm::vec3 GiftOffset(const Milestone& milestone) const {
    return milestone.imageBgGift->transform().position() - milestone.gift->transform().position();
  }

  // Declared first, so it is constructed before the profile reference and the object references
  // below and destroyed after them.
  engine::Runtime runtime;
  // A reference to the singleton: assigning to it in Build overwrites the shared profile itself.
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Ref<GameObject> root;
  Ref<TrophyRoadButton> button;
  Ref<TrophyRoadScreen> road;
  Ref<UI::Screen::UnlockRewardScreen::UnlockItemScreen> unlockScreen;
};

TEST_F(TrophyRoadTest, TheBuildMakesOneMilestonePerRowAndHidesTheRoad) {
  Build(150);
  ASSERT_EQ(road->listMilestones.size(), 5u);
  EXPECT_FALSE(road->owner().activeSelf());
  const int thresholds[] = {0, 100, 200, 300, 400};
  // Each row's end is the next row's threshold; -1 marks the last row, which has none.
  const int nexts[] = {100, 200, 300, 400, -1};
  // Coin and Diamond rows get objects of their own; the None, Chest and Sword rows of this table
  // all become a MilestoneChest.
  const char* objects[] = {"MilestoneChest", "MilestoneCoin", "MilestoneChest", "MilestoneDiamond", "MilestoneChest"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(At(i).trophyPointCurrent, thresholds[i]);
    EXPECT_EQ(At(i).trophyPointNext, nexts[i]);
    EXPECT_EQ(At(i).currentIndexOnList, static_cast<int>(i));
    EXPECT_EQ(At(i).owner().name(), objects[i]);
    EXPECT_EQ(At(i).textTrophyPoint->text(), std::to_string(thresholds[i]));
    EXPECT_EQ(At(i).transform().parent(), road->posSpawnParent);
  }
  // The row without a reward kind hides its gift; the last row is a chest without a slider.
  EXPECT_FALSE(At(0).gift->activeSelf());
  EXPECT_TRUE(At(1).gift->activeSelf());
  EXPECT_FALSE(At(4).sliderBg->activeSelf());
  EXPECT_TRUE(At(3).sliderBg->activeSelf());
  EXPECT_EQ(At(4).RewardValueType, "Epic");
}

TEST_F(TrophyRoadTest, EachRanksFirstMilestoneShowsItsBadgeAndALargerGiftTheLastOneOnceMore) {
  Build(150);
  const bool badgeShown[] = {true, false, true, false, true};
  const char* badge[] = {"Bronze", "Bronze", "Silver", "Silver", "Gold"};
  // The first milestone of a rank is enlarged by 1.2. The last row starts Gold and also ends the
  // road, so it is enlarged twice: 1.2 * 1.2 = 1.44.
  const float scale[] = {1.2f, 1.0f, 1.2f, 1.0f, 1.44f};
  // The shift follows the same rule: {2, 15} once for the start of a rank, and twice that, {4,
  // 30}, for the last row.
  const glm::vec3 offset[] = {{2, 15, 0}, {0, 0, 0}, {2, 15, 0}, {0, 0, 0}, {4, 30, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(At(i).imageIconsRank->owner().activeSelf(), badgeShown[i]) << i;
    EXPECT_EQ(SpriteName(At(i).imageIconsRank), badge[i]) << i;
    EXPECT_NEAR(At(i).imageBgGift->transform().localScale().x, scale[i], 1e-5) << i;
    EXPECT_NEAR(glm::length(GiftOffset(At(i)) - offset[i]), 0.0f, 1e-4) << i;
  }
}

// With 150 points, row 0 is passed, row 1 (100 to 200) is in progress at 0.5, and row 2 is not
// reached.
TEST_F(TrophyRoadTest, BetweenThresholdsThePassedAndTheCurrentMilestonesAreClaimable) {
  Build(150);
  EXPECT_FLOAT_EQ(At(0).sliderExp->value(), 1.0f);
  EXPECT_FLOAT_EQ(At(1).sliderExp->value(), 0.5f);
  EXPECT_FLOAT_EQ(At(2).sliderExp->value(), 0.0f);
  // The list holds trophy thresholds, not milestone indexes. Reaching a milestone's own threshold
  // is enough to claim it; its slider need not be full.
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100}));
  EXPECT_TRUE(At(1).btnReward->interactable());
  EXPECT_EQ(SpriteName(At(1).imageBgGift), "bg_gift_gold");
  EXPECT_FALSE(At(2).btnReward->interactable());
  EXPECT_EQ(SpriteName(At(2).imageBgGift), "bg_gift");
  EXPECT_TRUE(BubbleUnder(At(1)));
  // The position is local to the handle, so the bubble keeps the same offset wherever the handle
  // stands.
  EXPECT_EQ(road->expStatus->transform().localPosition(), glm::vec3(0, -150, 0));
  EXPECT_EQ(road->textRank->text(), "150");
  EXPECT_EQ(road->currentIndexOnListMilestones, 1);
  ASSERT_TRUE(profile.TrophyItemNext);
  // MilestoneNext refers to the milestone in progress, index 1, and not to the one after it.
  EXPECT_EQ(profile.TrophyItemNext->MilestoneNext, road->listMilestones[1]);
  // The home button: the rank, points and fraction of the milestone in progress, the next reward.
  EXPECT_EQ(button->textTrophyPoint->text(), "150");
  EXPECT_FLOAT_EQ(button->slider->value(), 0.5f);
  EXPECT_EQ(SpriteName(button->imageRank), "Bronze");
  // The button shows the reward at the end of the current stretch: row 2 at 200 points, a chest of
  // value "Small".
  EXPECT_EQ(SpriteName(button->imageReward), "chest_small");
  EXPECT_TRUE(button->objReward->activeSelf());
}

// A threshold belongs to the milestone that starts there. At 200 points row 1 is full, row 2 is in
// progress at 0 and already claimable, and the button moves on to row 3's Diamond.
TEST_F(TrophyRoadTest, PointsOnAThresholdFillTheSliderBelowAndStartTheMilestoneAtIt) {
  Build(200);
  EXPECT_FLOAT_EQ(At(1).sliderExp->value(), 1.0f);
  EXPECT_FLOAT_EQ(At(2).sliderExp->value(), 0.0f);
  EXPECT_TRUE(BubbleUnder(At(2)));
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100, 200}));
  EXPECT_EQ(profile.TrophyItemNext->MilestoneNext, road->listMilestones[2]);
  EXPECT_EQ(SpriteName(button->imageRank), "Silver");
  EXPECT_EQ(SpriteName(button->imageReward), "reward_Diamond");
}

TEST_F(TrophyRoadTest, PointsAtTheLastThresholdMakeEveryStepClaimableAndEndTheHomeButton) {
  // 900 checks that points beyond the table end at the last milestone just as 400 does. The second
  // Build resets the profile, so its claim list is made afresh.
  for (int points : {400, 900}) {
    Build(points);
    EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100, 200, 300, 400})) << points;
    EXPECT_TRUE(BubbleUnder(At(4))) << points;
    // No threshold follows the last row, so there is no next item, the reward object is hidden and
    // the button's slider stays full.
    EXPECT_FALSE(profile.TrophyItemNext) << points;
    EXPECT_FALSE(button->objReward->activeSelf()) << points;
    EXPECT_FLOAT_EQ(button->slider->value(), 1.0f);
    EXPECT_EQ(SpriteName(button->imageRank), "Silver") << points;
    EXPECT_EQ(button->textTrophyPoint->text(), std::to_string(points));
  }
}

TEST_F(TrophyRoadTest, ReturningToTheHomeScreenWalksTheRoadOverEveryPassedMilestone) {
  Build(150);
  profile.TrophyPoint = 350;  // a fight passed two thresholds
  ReturnToHome();
  // 200 and 300 are appended to the 0 and 100 left by the build, without repeating those two.
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100, 200, 300}));
  EXPECT_FLOAT_EQ(At(1).sliderExp->value(), 1.0f);
  EXPECT_FLOAT_EQ(At(2).sliderExp->value(), 1.0f);
  // 350 lies halfway between 300 and 400: (350 - 300) / 100 = 0.5.
  EXPECT_FLOAT_EQ(At(3).sliderExp->value(), 0.5f);
  EXPECT_TRUE(BubbleUnder(At(3)));
  EXPECT_EQ(road->textRank->text(), "350");
  EXPECT_EQ(road->currentIndexOnListMilestones, 3);
  EXPECT_EQ(profile.TrophyItemNext->MilestoneNext, road->listMilestones[3]);
  EXPECT_FLOAT_EQ(button->slider->value(), 0.5f);
  EXPECT_EQ(SpriteName(button->imageRank), "Silver");
  EXPECT_EQ(button->textTrophyPoint->text(), "350");
}

TEST_F(TrophyRoadTest, AWalkEndingExactlyOnAThresholdShowsTheRewardAfterTheNewMilestone) {
  Build(150);
  profile.TrophyPoint = 200;
  ReturnToHome();
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100, 200}));
  EXPECT_EQ(profile.TrophyItemNext->MilestoneNext, road->listMilestones[2]);
  // 200 points are 0 points into the stretch from 200 to 300, so the button starts empty instead
  // of showing the finished stretch as full.
  EXPECT_FLOAT_EQ(button->slider->value(), 0.0f);
  EXPECT_EQ(SpriteName(button->imageRank), "Silver");
  EXPECT_EQ(SpriteName(button->imageReward), "reward_Diamond");

  profile.TrophyPoint = 400;  // the next milestone is the last one
  ReturnToHome();
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100, 200, 300, 400}));
  EXPECT_FALSE(profile.TrophyItemNext);
  EXPECT_FALSE(button->objReward->activeSelf());
  EXPECT_EQ(SpriteName(button->imageRank), "Gold");
}

TEST_F(TrophyRoadTest, ClaimingGrantsOnceMarksTheMilestoneAndOpensTheUnlockScreen) {
  Build(150);
  ASSERT_TRUE(button->openBtn->Click());
  ASSERT_TRUE(road->owner().activeSelf());
  EXPECT_TRUE(button->owner().activeInHierarchy()) << "the road opens over the home screen";
  // At 150 points the milestone at 200 is not interactable, and Click() returns false for such a
  // button.
  EXPECT_FALSE(At(2).btnReward->Click()) << "a milestone below the points cannot be claimed";

  ASSERT_TRUE(At(1).btnReward->Click());
  // A claim moves the threshold from the claimable list to the unlocked list. Threshold 100
  // changes sides while 0 keeps waiting.
  EXPECT_EQ(profile.ListRankUnlockReward, std::vector<int>{100});
  EXPECT_EQ(profile.CanClaimRewardList, std::vector<int>{0});
  EXPECT_TRUE(At(1).imageComplete->owner().activeSelf());
  EXPECT_EQ(SpriteName(At(1).imageBgGift), "bg_gift_done");
  EXPECT_TRUE(unlockScreen->owner().activeSelf());
  // The second click is refused, so the unlocked list still holds 100 once.
  EXPECT_FALSE(At(1).btnReward->Click());
  EXPECT_EQ(profile.ListRankUnlockReward, std::vector<int>{100});

  // A refresh keeps the claim: the milestone stays ticked and does not become claimable again.
  profile.TrophyPoint = 190;
  // 190 is still inside the claimed milestone's stretch, 100 to 200, so the refresh passes over
  // the very milestone that must not return to the list.
  ReturnToHome();
  EXPECT_EQ(profile.CanClaimRewardList, std::vector<int>{0});
  EXPECT_FALSE(At(1).btnReward->interactable());
}

TEST_F(TrophyRoadTest, AMilestoneClaimedInAnEarlierRunStaysClaimedAndStoredRepeatsGo) {
  // Stored before the first Build, which leaves the profile alone, so these values stand for a
  // loaded profile.
  profile.ListRankUnlockReward = {0};
  profile.CanClaimRewardList = {300, 300};
  Build(150);
  EXPECT_TRUE(At(0).imageComplete->owner().activeSelf());
  EXPECT_FALSE(At(0).btnReward->interactable());
  EXPECT_FALSE(At(1).imageComplete->owner().activeSelf());
  // The repeated 300 shrinks to one entry and stays in front, even though 150 points do not reach
  // it; 0 is left out as already claimed, and 100 is appended.
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{300, 100}));
}

TEST_F(TrophyRoadTest, TheMarkShowsFromTwoWaitingRewardsAndOnlyWhenTheHomeButtonIsEnabled) {
  struct Case {
    int points;
    bool mark;
    const char* panel;
  };
  // 50 points leave one reward waiting, {0}, which is too few for the mark; 150 points leave two,
  // {0, 100}.
  for (const Case& c : {Case{50, false, "panel"}, Case{150, true, "panel_waiting"}}) {
    Build(c.points);
    ReturnToHome();
    EXPECT_EQ(button->notiIcon->activeSelf(), c.mark) << c.points;
    EXPECT_EQ(SpriteName(button->panelImg), c.panel) << c.points;
  }
  // The last build left two rewards waiting; a claim leaves one, seen at the next enable only.
  ASSERT_TRUE(button->openBtn->Click());
  ASSERT_TRUE(At(1).btnReward->Click());
  // The claim itself does not touch the mark, so it still shows although one reward is left.
  EXPECT_TRUE(button->notiIcon->activeSelf());
  ReturnToHome();
  EXPECT_FALSE(button->notiIcon->activeSelf());
  EXPECT_EQ(SpriteName(button->giftPanelImg), "gift_panel");
}

TEST_F(TrophyRoadTest, BelowTheFirstThresholdNothingIsClaimableAndTheButtonShowsTheSecondReward) {
  // Moves the first threshold from 0 to 50, so that 20 points lie below the whole road and no
  // milestone is in progress.
  Data::CacheInGame::Instance().PlayerRankingArray.data.front().TrophyPoint = 50;
  Build(20);
  EXPECT_TRUE(profile.CanClaimRewardList.empty());
  EXPECT_FALSE(profile.TrophyItemNext);
  EXPECT_EQ(SpriteName(button->imageReward), "reward_Coin");
  EXPECT_EQ(button->textTrophyPoint->text(), "20");
}

TEST_F(TrophyRoadTest, WithoutARankingTableNoRoadIsBuilt) {
  Data::CacheInGame::Instance().PlayerRankingArray.data.clear();
  Build(150);
  EXPECT_TRUE(road->listMilestones.empty());
  EXPECT_FALSE(road->owner().activeSelf());
  // The refresh has to cope with an empty milestone list and still write the points on the button.
  ReturnToHome();
  EXPECT_EQ(button->textTrophyPoint->text(), "150");
}

TEST_F(TrophyRoadTest, TrophySwordsAreHandedOutInSwordTableOrder) {
  auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  // The row marked "Default" is left out of the trophy list; the two marked "TrophyPoint" enter it
  // by id.
  swords = {{0, "Common", 5, "Default", 0}, {3, "Rare", 8, "TrophyPoint", 300}, {5, "Epic", 9, "TrophyPoint", 500}};
  Build(0);
  EXPECT_EQ(road->listIdSwordTrophy, (std::vector<int>{3, 5}));
  // Every call uses up an id, so the order of these calls matters; once the list is exhausted the
  // result is -1.
  EXPECT_EQ(road->GetIdSwordTrophy(), 3);
  EXPECT_EQ(road->GetIdSwordTrophy(), 5);
  EXPECT_EQ(road->GetIdSwordTrophy(), -1);
}

}  // namespace
