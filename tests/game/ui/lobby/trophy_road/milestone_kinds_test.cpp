/*
 * Claims milestones of each kind on the trophy road and follows the reward into the profile, the
 * fighter, the stat panel and the unlock screen. Most tests use a short road of eight rows, where
 * At(i) is row i of the table set in the constructor; the last one walks the shipped road. Build
 * sets the trophy points and opens the road, and a click on a reward button claims it. Two profile
 * lists track progress by threshold: CanClaimRewardList holds what is open, ListRankUnlockReward
 * what was taken.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/handle_local_data_services.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/lobby/trophy_road/milestone_body_part.h"
#include "game/ui/lobby/trophy_road/milestone_chest.h"
#include "game/ui/lobby/trophy_road/milestone_coin.h"
#include "game/ui/lobby/trophy_road/milestone_sword.h"
#include "tests/game/ui/lobby/trophy_road/lobby_road_fixture.h"

namespace {

using Blueprint::BlueprintData::PlayerRankingClass;
using UI::Screen::TrophyRoad::MilestoneChest;
using UI::Screen::TrophyRoad::MilestoneCoin;
using UI::Screen::TrophyRoad::MilestoneSword;

// A road of every kind: 0 start, 100 coins "150", 200 diamonds "5", 300 the tiger's head,
// 400 and 500 two swords naming other rarities, 600 a chest of no known size, 700 a giant chest.
class MilestoneKindsTest : public trophy_road_testing::LobbyRoadFixture {
 protected:
  MilestoneKindsTest() {
    // The base constructor has already loaded the shipped ranking, so this replaces it in time for
    // Build, which creates the milestones from the rows.
    Data::CacheInGame::Instance().PlayerRankingArray.data = {
        {0, "None", "", "Wood", 1.0f},          {100, "Coin", "150", "Wood", 1.0f},
        {200, "Diamond", "5", "Wood", 1.0f},    {300, "BodyPart", "tiger_head", "Bronze", 1.0f},
        {400, "Sword", "Legendary", "Bronze", 1.0f}, {500, "Sword", "Common", "Silver", 1.0f},
        {600, "Chest", "Huge", "Silver", 1.0f}, {700, "Chest", "Giant", "Gold", 1.0f},
    };
  }
};

TEST_F(MilestoneKindsTest, CoinAndDiamondMilestonesShowTheirAmountPayItAndShowItOnTheUnlockScreen) {
  // 250 points pass the thresholds 0, 100 and 200, so the coin and the diamond row can both be
  // claimed.
  Build(250);
  // The cast to a reference throws if the row produced another milestone type, so it checks the
  // kind as well.
  EXPECT_EQ(dynamic_cast<MilestoneCoin&>(At(1)).textReward->text(), "150");
  profile.CoinArchived = 20;
  ASSERT_TRUE(At(1).btnReward->Click());
  // The amount is added to what the profile had: 20 + 150 = 170.
  EXPECT_EQ(profile.CoinArchived, 170);
  EXPECT_TRUE(unlockScreen->owner().activeSelf());
  EXPECT_EQ(unlockScreen->textReward->text(), "150");
  EXPECT_EQ(SpriteName(unlockScreen->imageReward), "currency_coin");
  // Closes the unlock screen so that the diamond claim has to open and fill it anew.
  ASSERT_TRUE(unlockScreen->btnOk->Click());

  ASSERT_TRUE(At(2).btnReward->Click());
  EXPECT_EQ(profile.DiamondArchived, 5);
  EXPECT_EQ(unlockScreen->textReward->text(), "5");
  EXPECT_EQ(SpriteName(unlockScreen->imageReward), "currency_diamond");
  EXPECT_EQ(profile.ListRankUnlockReward, (std::vector<int>{100, 200}));
  // Claimed thresholds leave the list, but 0 stays: the start row has no reward and so is never
  // claimed.
  EXPECT_EQ(profile.CanClaimRewardList, std::vector<int>{0});
}

TEST_F(MilestoneKindsTest, ABodyPartIsOwnedWornAndCountedOnTheStatPanel) {
  // Exactly the threshold of the row: reaching it is enough, the points need not exceed it.
  Build(300);
  EXPECT_EQ(SpriteName(At(3).imageReward), "tiger_head");
  // Read after Build, which recomputes the status, so the difference below comes from the head
  // alone.
  const int health = player->characterStatus->Health;
  ASSERT_TRUE(At(3).btnReward->Click());
  ASSERT_EQ(profile.OwnedBodyParts.size(), 1u);
  EXPECT_EQ(profile.OwnedBodyParts[0].IconName, "tiger_head");
  EXPECT_EQ(profile.CurrentBodyParts[0].IconName, "tiger_head");
  EXPECT_EQ(player->characterStatus->Health, health + 12);
  EXPECT_EQ(panel->hpTxt->text(), std::to_string(health + 12));
  EXPECT_EQ(SpriteName(unlockScreen->imageTitle), "title_item");
  EXPECT_EQ(SpriteName(unlockScreen->imageReward), "tiger_head");
  // The stats are checked straight after the click, while the model is looked at only after a
  // second of frames.
  runtime.RunSeconds(1.0);
  EXPECT_TRUE(player->bodyPartController->FindModel("Tiger", "Head")->activeSelf());
}

TEST_F(MilestoneKindsTest, SwordRowsRewardTheTrophySwordsInSwordTableOrderWhateverRarityTheyName) {
  Build(500);
  // The trophy swords are 5 (Rare), 9 (Epic) and 13 (Legendary); their icons are the id + 1.
  EXPECT_EQ(dynamic_cast<MilestoneSword&>(At(4)).weaponId, 5);
  EXPECT_EQ(dynamic_cast<MilestoneSword&>(At(5)).weaponId, 9);
  // The road hands out trophy swords from the front of its list: the row at 400 takes 5, the row
  // at 500 takes 9, and 13 is left over. The "Legendary" and "Common" in the rows play no part in
  // this.
  EXPECT_EQ(SpriteName(At(4).imageReward), "6");
  EXPECT_EQ(road->listIdSwordTrophy, std::vector<int>{13});

  const int damage = player->characterStatus->Damage;
  ASSERT_TRUE(At(4).btnReward->Click());
  EXPECT_EQ(profile.CurrentSword->WeaponID, 5);
  // The status holds the current sword's attack only: the first sword's 10 goes out and sword 5's
  // 16 comes in, a net gain of 6.
  EXPECT_EQ(player->characterStatus->Damage, damage - 10 + 16);
  EXPECT_EQ(panel->attackTxt->text(), std::to_string(damage - 10 + 16));
  EXPECT_TRUE(player->weaponEquipController->swordList.at(5)->activeSelf());
  // The row's rarity chooses the badge only.
  EXPECT_EQ(SpriteName(unlockScreen->imageSwordType), "badge_legendary");
  EXPECT_EQ(SpriteName(unlockScreen->imageReward), "6");
  ASSERT_TRUE(unlockScreen->btnOk->Click());

  ASSERT_TRUE(At(5).btnReward->Click());
  EXPECT_EQ(profile.CurrentSword->WeaponID, 9);
  EXPECT_EQ(SpriteName(unlockScreen->imageSwordType), "badge_common");
  // The first sword plus 5 and 9; claiming a sword makes it current without giving up the earlier
  // ones.
  EXPECT_EQ(profile.OwnedSwords.size(), 3u);
}

TEST_F(MilestoneKindsTest, ASwordRowWithNoTrophySwordLeftGrantsNoSwordAndTheClaimStillCloses) {
  auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  for (auto& sword : swords) {
    // Leaves sword 5 as the only trophy sword. The row at 400 takes it, so the row at 500 finds
    // the list empty.
    if (sword.WeaponID != 5 && sword.UnlockCondition == "TrophyPoint") sword.UnlockCondition = "Coin";
  }
  // Has to be in place before Build, because the message is logged while the road is being built.
  testing_support::LogCapture log;
  Build(500);
  EXPECT_EQ(dynamic_cast<MilestoneSword&>(At(5)).weaponId, -1);
  EXPECT_EQ(log.Count("No trophy sword left for the sword milestone at 500 trophy points"), 1);
  EXPECT_EQ(SpriteName(At(5).imageReward), "<none>");
  ASSERT_TRUE(Claim(5));
  EXPECT_EQ(profile.OwnedSwords.size(), 1u);
  EXPECT_EQ(profile.CurrentSword->WeaponID, 0);
  // The threshold is recorded as claimed even though no sword was granted, so the road does not
  // offer it again.
  EXPECT_EQ(profile.ListRankUnlockReward, std::vector<int>{500});
  EXPECT_FALSE(unlockScreen->owner().activeSelf());
}

TEST_F(MilestoneKindsTest, AChestShowsItsSizeOpensOnTheClaimAndAnUnknownSizeKeepsItsPicture) {
  Build(700);
  EXPECT_EQ(SpriteName(At(7).imageReward), "chest_giant");
  EXPECT_EQ(SpriteName(At(6).imageReward), "reward_Chest");
  // What the chest holds is drawn at random, so the test keeps the state before the claim and
  // counts differences instead of expecting a certain reward.
  const int coins = profile.CoinArchived;
  const int diamonds = profile.DiamondArchived;
  const auto parts = profile.OwnedBodyParts.size();
  const auto swords = profile.OwnedSwords.size();

  ASSERT_TRUE(At(7).btnReward->Click());
  EXPECT_EQ(SpriteName(At(7).imageReward), "chest_giant_open");
  // The OK button stays hidden while the chest opens, so the player cannot close the screen before
  // seeing the reward.
  EXPECT_FALSE(unlockScreen->btnOk->owner().activeSelf());
  EXPECT_EQ(SpriteName(unlockScreen->chest1Image), "chest_giant_lid");
  // Exactly one thing was drawn and granted.
  const int changed = (profile.CoinArchived != coins) + (profile.DiamondArchived != diamonds) +
                      (profile.OwnedBodyParts.size() != parts) + (profile.OwnedSwords.size() != swords);
  EXPECT_EQ(changed, 1);
  runtime.RunSeconds(1.6);
  ASSERT_TRUE(unlockScreen->btnOk->Click());

  ASSERT_TRUE(At(6).btnReward->Click());
  EXPECT_EQ(SpriteName(At(6).imageReward), "reward_Chest");
  // Even without pictures of its own size, the chest has to finish opening and bring back the OK
  // button, or the player would be stuck on the screen.
  runtime.RunSeconds(1.6);
  EXPECT_TRUE(unlockScreen->btnOk->owner().activeSelf());
}

TEST_F(MilestoneKindsTest, TheHomeButtonsMarkCountsTheRewardsTheRefreshHasJustMadeClaimable) {
  Build(50);
  EXPECT_EQ(profile.CanClaimRewardList, std::vector<int>{0});
  profile.TrophyPoint = 150;  // a fight passed the coin milestone
  // Hiding and showing the button is what triggers its refresh, as on a return to the home screen.
  // No frame runs in between, so the list and the mark must both be right within that one call.
  button->owner().SetActive(false);
  button->owner().SetActive(true);
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100}));
  EXPECT_TRUE(button->notiIcon->activeSelf());
}

TEST_F(MilestoneKindsTest, ARefreshThatWalksToTheLastMilestoneEndsTheHomeButtonAsTheBuildDoes) {
  // 150 lies between the rows at 100 and 200, so there is still a next milestone for the refresh
  // to walk on from.
  Build(150);
  ASSERT_TRUE(profile.TrophyItemNext);
  profile.TrophyPoint = 900;
  button->owner().SetActive(false);
  button->owner().SetActive(true);
  // With 900 points the walk passes the last row at 700 in a single refresh. No next milestone is
  // left, so the reward picture is hidden and the bar is full.
  EXPECT_FALSE(profile.TrophyItemNext);
  EXPECT_FALSE(button->objReward->activeSelf());
  EXPECT_FLOAT_EQ(button->slider->value(), 1.0f);
  // The last row carries "Gold", but the button shows "Silver" from the row at 600.
  EXPECT_EQ(SpriteName(button->imageRank), "Silver") << "the badge of the milestone before the last";
  EXPECT_EQ(button->textTrophyPoint->text(), "900");
  EXPECT_EQ(road->expStatus->transform().parent(), At(7).handle->transformRef());
  // Rows skipped by the jump are opened too, not just the last one reached.
  EXPECT_EQ(profile.CanClaimRewardList, (std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700}));

  // Later refreshes no longer walk; they show the points.
  profile.TrophyPoint = 950;
  button->owner().SetActive(false);
  button->owner().SetActive(true);
  EXPECT_EQ(button->textTrophyPoint->text(), "950");
  EXPECT_EQ(road->textRank->text(), "950");
}

// Every milestone of the shipped road in turn, on a profile past its last threshold.
class ShippedRoadTest : public trophy_road_testing::LobbyRoadFixture {};

TEST_F(ShippedRoadTest, ClaimingEveryMilestoneLandsEachRewardOnceAndSurvivesASaveAndReload) {
  Build(4000);
  const std::size_t count = road->listMilestones.size();
  ASSERT_EQ(count, 24u);
  int chestCoins = 0;
  int chestDiamonds = 0;
  std::size_t chestItems = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!At(i).gift->activeInHierarchy()) continue;  // the start row has no reward to claim
    // Taken anew for each row, so that a chest's random content can be told apart from the fixed
    // rewards and added to the totals below.
    const int coins = profile.CoinArchived;
    const int diamonds = profile.DiamondArchived;
    const std::size_t items = profile.OwnedBodyParts.size() + profile.OwnedSwords.size();
    ASSERT_TRUE(Claim(i)) << At(i).trophyPointCurrent;
    // The pointer form of the cast gives null for other kinds, so only chests enter the chest
    // totals.
    if (dynamic_cast<MilestoneChest*>(&At(i))) {
      chestCoins += profile.CoinArchived - coins;
      chestDiamonds += profile.DiamondArchived - diamonds;
      chestItems += profile.OwnedBodyParts.size() + profile.OwnedSwords.size() - items;
      EXPECT_EQ((profile.CoinArchived != coins) + (profile.DiamondArchived != diamonds) +
                    (profile.OwnedBodyParts.size() + profile.OwnedSwords.size() != items),
                1)
          << "one chest content at " << At(i).trophyPointCurrent;
    }
    EXPECT_FALSE(At(i).btnReward->Click()) << "claimed once";
  }

  Data::HandleLocalDataServices::Save(profile);
  // Replaces the live profile with the one read back, so the checks below see only what was really
  // stored.
  Data::UserLocalData::SetInstance(*Data::HandleLocalDataServices::Load<Data::UserLocalData>());
  const auto& loaded = Data::UserLocalData::Instance();
  // The fixed coin rows add up to 2950 and the diamond rows to 190; whatever the chests gave comes
  // on top.
  EXPECT_EQ(loaded.CoinArchived, 150 + 300 + 500 + 800 + 1200 + chestCoins);
  EXPECT_EQ(loaded.DiamondArchived, 10 + 20 + 30 + 50 + 80 + chestDiamonds);
  std::vector<std::string> parts;
  for (const auto& part : loaded.OwnedBodyParts) parts.push_back(part.IconName);
  for (const char* icon : {"wolf_tail", "tiger_head", "shark_tail", "dragon_wing", "phoenix_head"}) {
    // Counted, not just searched for: a chest may add other parts, but these five must not turn up
    // twice.
    EXPECT_EQ(std::count(parts.begin(), parts.end(), icon), 1) << icon;
  }
  std::vector<int> swords;
  for (const auto& sword : loaded.OwnedSwords) swords.push_back(sword.WeaponID);
  for (int id : {0, 5, 9, 13}) EXPECT_EQ(std::count(swords.begin(), swords.end(), id), 1) << id;
  // Five road parts, the first sword with the three trophy swords, and one for each chest that
  // held an item.
  EXPECT_EQ(parts.size() + swords.size(), 5u + 4u + chestItems);
  // 24 milestones less the start row.
  EXPECT_EQ(loaded.ListRankUnlockReward.size(), 23u);
  std::vector<int> claimed = loaded.ListRankUnlockReward;
  std::sort(claimed.begin(), claimed.end());
  // After sorting, equal thresholds would be neighbours, so finding no equal pair proves that none
  // was claimed twice.
  EXPECT_EQ(std::adjacent_find(claimed.begin(), claimed.end()), claimed.end()) << "no threshold twice";
  EXPECT_EQ(loaded.CanClaimRewardList, std::vector<int>{0});
}

}  // namespace
