/*
 * Checks how a chest draw chooses one entry and turns it into a grant in the profile. The draw
 * tests run on four parts and four swords with seeded or scripted rolls; they read back the
 * sprite, value and type that the draw wrote, along with the balances and owned lists. The lobby
 * tests skip the draw and call the grant methods directly, to see the fighter's models and status
 * follow. The profile, tables and atlases are shared singletons, so each fixture prepares them
 * before its tests run.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/resources/sprite_atlas.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/lobby/chest/unlock_reward_handler.h"
#include "game/ui/lobby/currency/coin_archived_ui.h"
#include "game/ui/lobby/currency/diamond_archived_ui.h"
#include "tests/game/ui/lobby/shipped_lobby_tables.h"
#include "tests/support/log_capture.h"

namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;
using engine::GameObject;
using engine::Ref;
using UI::Chest::ChestParam;
using UI::Chest::ItemByPercent;
using UI::Chest::ItemsByChest;
using UI::Chest::UnlockRewardHandler;

// The animal is the icon's text before the underscore, "cat" for "cat_head". The slot is "Head"
// whatever the icon says, so all of these parts compete for one slot.
AnimalMixClass Part(const std::string& icon, const std::string& category) {
  AnimalMixClass part;
  part.Animal = icon.substr(0, icon.find('_'));
  part.BodyPart = "Head";
  part.Category = category;
  part.IconName = icon;
  part.HP = "+1";
  return part;
}

SwordCollectionClass Sword(int weaponId, const std::string& category) {
  SwordCollectionClass sword;
  sword.WeaponID = weaponId;
  sword.Category = category;
  return sword;
}

// The sprites' names are what the tests compare; the 64 by 64 size plays no part in the checks.
std::shared_ptr<const engine::SpriteAtlas> Atlas(const std::string& name, const std::vector<std::string>& sprites) {
  std::vector<engine::Sprite> list;
  for (const auto& sprite : sprites) list.push_back({sprite, name, 64, 64});
  return std::make_shared<const engine::SpriteAtlas>(name, list);
}

// Small tables of body parts and swords, their icon atlases, and a profile; no lobby fighter.
class ChestDrawTest : public ::testing::Test {
 protected:
  ChestDrawTest() {
    auto& cache = Data::CacheInGame::Instance();
    // The row order matters, because a draw grants the first row that fits. Two Rare parts let a
    // test own the first and expect the second; the swords have two Epic rows for the same reason.
    cache.AnimalMixArr.data = {Part("cat_head", "Rare"), Part("dog_head", "Common"), Part("pig_head", "Rare"),
                               Part("bat_head", "Epic")};
    cache.SwordCollectionArr.data = {Sword(0, "Common"), Sword(1, "Epic"), Sword(2, "Rare"), Sword(3, "Epic")};
    auto& atlases = Data::AtlasLoader::Instance();
    atlases.AnimalMixIconAtlas = Atlas("AnimalMixIconAtlas", {"cat_head", "dog_head", "pig_head", "bat_head"});
    // Sword icons are named one above the weapon id, so ids 0 to 3 use "1" to "4".
    atlases.SwordCollectionIconAtlas = Atlas("SwordCollectionIconAtlas", {"1", "2", "3", "4"});
  }

  // The "unchanged" texts reveal which outputs a draw wrote and which it left alone.
  struct Drawn {
    engine::SpritePtr sprite;
    std::string value = "unchanged";
    std::string type = "unchanged";
  };
  static Drawn Draw(const ItemsByChest& items) {
    Drawn drawn;
    UnlockRewardHandler::GetRandomRewardTypeByPercentage(items, drawn.sprite, drawn.value, drawn.type);
    return drawn;
  }
  static std::string SpriteName(const engine::SpritePtr& sprite) { return sprite ? sprite->name : "<none>"; }

  // Members are built before the constructor's body runs, so the runtime already exists when the
  // tables and atlases are filled.
  engine::Runtime runtime;
  testing_support::LogCapture log;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
};

TEST_F(ChestDrawTest, EachEntryIsTakenWithItsChanceOnceTheDrawReachesIt) {
  // Chances 50, 50, 50: the first half of the time, the second and the last a quarter each.
  ItemsByChest chest{{{50, "Coin", "10"}, {50, "Coin", "20"}, {50, "Coin", "30"}}, 0};
  // The fixed seed makes the counts repeatable. Over 4000 draws the standard error of a 0.5 share
  // is about 0.008, so the tolerance of 0.04 is some five times that.
  engine::ScopedRandom rng(20261230);
  std::map<std::string, int> counts;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++counts[Draw(chest).value];
  EXPECT_NEAR(counts["10"] / double(kDraws), 0.50, 0.04);
  EXPECT_NEAR(counts["20"] / double(kDraws), 0.25, 0.04);
  EXPECT_NEAR(counts["30"] / double(kDraws), 0.25, 0.04);
  // Each draw must pay the amount it reports, exactly once, or the sum drifts from the balance.
  EXPECT_EQ(profile.CoinArchived, counts["10"] * 10 + counts["20"] * 20 + counts["30"] * 30);
}

TEST_F(ChestDrawTest, TheDrawComparesEachRollWithTheChanceAndTheLastEntryTakesTheRest) {
  struct Case {
    std::vector<float> rolls;
    const char* taken;
  };
  // Rolls from 0 to 100, one per entry reached; a roll equal to the chance takes the entry.
  const Case cases[] = {
      {{50.0f}, "10"},
      {{50.1f, 60.0f}, "20"},
      {{50.1f, 60.5f, 100.0f}, "30"},
      {{99.0f, 99.0f, 0.0f}, "30"},
  };
  // Traced for the third case: 50.1 is above 50 and 60.5 is above 60, so both are passed over, and
  // the last entry is taken despite its chance of 0. In the second case a roll of 60 equals the
  // chance and takes "20".
  const ItemsByChest chest{{{50, "Coin", "10"}, {60, "Coin", "20"}, {0, "Coin", "30"}}, 0};
  for (const Case& c : cases) {
    // A new generator for each case keeps unused rolls from reaching the next one.
    engine::ScopedRandom rng;
    rng.generator().ScriptFloats(c.rolls);
    EXPECT_EQ(Draw(chest).value, c.taken) << c.rolls.back();
    // Nothing may remain, so the last entry uses up a roll too, although the result cannot change
    // the outcome.
    EXPECT_EQ(rng.generator().scriptedRemaining(), 0u) << "one roll per entry reached";
  }
}

TEST_F(ChestDrawTest, AnEntryOfCertainChanceHidesTheOnesAfterItAndASingleEntryIsAlwaysTaken) {
  engine::ScopedRandom rng(7);
  // A roll goes up to 100 and is never above a chance of 100, so the second entry stops the draw
  // and "3" is out of reach. The single entry below has chance 0 and is still taken, being the
  // last.
  ItemsByChest certain{{{30, "Diamond", "1"}, {100, "Diamond", "2"}, {100, "Diamond", "3"}}, 0};
  ItemsByChest single{{{0, "Diamond", "9"}}, 0};
  for (int i = 0; i < 200; ++i) {
    EXPECT_NE(Draw(certain).value, "3");
    EXPECT_EQ(Draw(single).value, "9");
  }
}

TEST_F(ChestDrawTest, NoEntriesOrAnUnknownSizeDrawAndGrantNothing) {
  // The chests stand in the order Small, Big, Giant. Big has no entries; the remaining names in
  // the loop match no size, as the comparison is exact and "small" is not "Small".
  ChestParam param{{ItemsByChest{{{100, "Coin", "5"}}, 0}, ItemsByChest{}, ItemsByChest{{{100, "Coin", "7"}}, 0}}};
  for (const char* size : {"Big", "Huge", "small", ""}) {
    Drawn drawn;
    UnlockRewardHandler::GetRandomItemFromChest(param, size, drawn.sprite, drawn.value, drawn.type);
    EXPECT_EQ(drawn.type, "unchanged") << size;
    EXPECT_EQ(drawn.value, "unchanged") << size;
  }
  // The 5 coins of the first chest would show here if "small" had been accepted.
  EXPECT_EQ(profile.CoinArchived, 0);
  Drawn giant;
  UnlockRewardHandler::GetRandomItemFromChest(param, "Giant", giant.sprite, giant.value, giant.type);
  EXPECT_EQ(giant.value, "7");
  EXPECT_EQ(profile.CoinArchived, 7);
}

TEST_F(ChestDrawTest, ABodyPartEntryGrantsTheFirstPartOfItsRarityNotOwnedByIcon) {
  // InitData comes first, so that the owned list set below replaces whatever it put there.
  profile.InitData();
  // Owned under the same icon by another animal still counts as owned.
  AnimalMixClass ownedCat = Part("cat_head", "Rare");
  ownedCat.Animal = "lynx";
  profile.OwnedBodyParts = {ownedCat};
  // The rows are walked in order: cat_head is Rare but its icon is owned, dog_head is Common, so
  // pig_head is granted. The draw leaves the value output alone for a part; the sprite tells which
  // one it was.
  ItemsByChest chest{{{100, "BodyPart", "Rare"}}, 0};
  const Drawn drawn = Draw(chest);
  EXPECT_EQ(drawn.type, "BodyPart");
  EXPECT_EQ(drawn.value, "unchanged");
  EXPECT_EQ(SpriteName(drawn.sprite), "pig_head");
  ASSERT_EQ(profile.OwnedBodyParts.size(), 2u);
  EXPECT_EQ(profile.OwnedBodyParts[1].IconName, "pig_head");
  EXPECT_EQ(profile.CurrentBodyParts.front().IconName, "pig_head") << "worn in its slot";
}

TEST_F(ChestDrawTest, ASwordEntryOfTwoRaritiesGrantsTheFirstSwordOfEitherNotOwned) {
  profile.OwnedSwords = {Sword(1, "Epic")};
  // Sword 0 is Common and sword 1 is owned, so the first draw reaches sword 2, Rare, with icon
  // "3". That one is then owned, and the second draw goes on to sword 3, Epic, with icon "4".
  ItemsByChest chest{{{100, "Sword", "Rare,Epic"}}, 0};
  const Drawn first = Draw(chest);
  EXPECT_EQ(first.type, "Sword");
  // The value is the rarity of the granted sword, not the entry's text "Rare,Epic".
  EXPECT_EQ(first.value, "Rare");
  EXPECT_EQ(SpriteName(first.sprite), "3");
  ASSERT_TRUE(profile.CurrentSword);
  EXPECT_EQ(profile.CurrentSword->WeaponID, 2);
  const Drawn second = Draw(chest);
  EXPECT_EQ(second.value, "Epic");
  EXPECT_EQ(SpriteName(second.sprite), "4");
  EXPECT_EQ(profile.CurrentSword->WeaponID, 3);
  EXPECT_EQ(profile.OwnedSwords.size(), 3u);
}

TEST_F(ChestDrawTest, AnEntryWhoseRaritiesAreAllOwnedPaysTheChestsFallbackCoins) {
  // Bat head is the one Epic part and sword 0 the one Common sword, so owning them exhausts both
  // rarities.
  profile.OwnedBodyParts = {Part("bat_head", "Epic")};
  profile.OwnedSwords = {Sword(0, "Common")};
  profile.CoinArchived = 40;
  struct Case {
    ItemByPercent entry;
    int coins;
  };
  // The last entry names rarities that no sword has, which counts the same as owning them all. The
  // balance runs from 40 to 290, 890 and 965.
  const Case cases[] = {{{100, "BodyPart", "Epic"}, 250}, {{100, "Sword", "Common"}, 600},
                        {{100, "Sword", "Legendary,Mythic"}, 75}};
  for (const Case& c : cases) {
    const int before = profile.CoinArchived;
    const Drawn drawn = Draw(ItemsByChest{{c.entry}, c.coins});
    // Type and value describe the coins actually paid, not the part or sword the entry asked for.
    EXPECT_EQ(drawn.type, "Coin") << c.entry.itemValue;
    EXPECT_EQ(drawn.value, std::to_string(c.coins)) << c.entry.itemValue;
    EXPECT_EQ(profile.CoinArchived, before + c.coins) << c.entry.itemValue;
  }
  EXPECT_EQ(profile.OwnedBodyParts.size(), 1u);
  EXPECT_EQ(profile.OwnedSwords.size(), 1u);
}

TEST_F(ChestDrawTest, CoinsAndDiamondsRefreshEveryCurrencyCounter) {
  // Two coin counters, to show that the signal reaches more than one listener.
  engine::Ref<UI::Currency::CoinArchivedUI> coins[2];
  engine::Ref<UI::Currency::DiamondArchivedUI> diamonds;
  for (auto& coin : coins) {
    auto object = GameObject::Create("Coins");
    auto text = object->AddComponent<engine::Text>();
    coin = object->AddComponent<UI::Currency::CoinArchivedUI>();
    coin->moneyAmountTxt = text;
  }
  auto object = GameObject::Create("Diamonds");
  auto text = object->AddComponent<engine::Text>();
  diamonds = object->AddComponent<UI::Currency::DiamondArchivedUI>();
  diamonds->moneyAmountTxt = text;
  runtime.Step();  // the counters join the signal at their start

  // Writing the balances directly sends no signal, so new texts can come from the draws alone: 100
  // + 150 = 250 and 3 + 12 = 15.
  profile.CoinArchived = 100;
  profile.DiamondArchived = 3;
  Draw(ItemsByChest{{{100, "Coin", "150"}}, 0});
  Draw(ItemsByChest{{{100, "Diamond", "12"}}, 0});
  EXPECT_EQ(coins[0]->moneyAmountTxt->text(), "250");
  EXPECT_EQ(coins[1]->moneyAmountTxt->text(), "250");
  EXPECT_EQ(diamonds->moneyAmountTxt->text(), "15");
}

TEST_F(ChestDrawTest, CoinsAndDiamondsNearTheIntLimitSaturateInsteadOfTurningNegative) {
  // Only 47 more coins fit below 2147483647, so adding 150 stops at the limit. The diamonds are
  // already there and stay. Each of the two grants logs its own message.
  profile.CoinArchived = 2147483600;
  profile.DiamondArchived = 2147483647;
  UnlockRewardHandler::UnlockCoinReward(150);
  UnlockRewardHandler::UnlockDiamondReward(12);
  EXPECT_EQ(profile.CoinArchived, 2147483647);
  EXPECT_EQ(profile.DiamondArchived, 2147483647);
  EXPECT_EQ(log.Count("does not fit"), 2);
}

// The grants on the lobby's fighter, with the shipped tables.
class LobbyGrantTest : public ::testing::Test {
 protected:
  // The order counts: the tables must be ready before the fighter is made, a frame lets it start,
  // and the status update then gives the baseline that the tests compare with.
  LobbyGrantTest() {
    lobby_testing::PrepareShippedLobby();
    player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                 ->GetComponent<Gameplay::Character::Player::Player>();
    runtime.Step();
    player->characterStatus->UpdateStatusByAll();
  }

  // Returns a reference into the cached table, valid while its rows stay in place. An unknown icon
  // throws, which ends the test, as there is no row to refer to.
  const AnimalMixClass& PartWithIcon(const std::string& icon) const {
    for (const auto& part : Data::CacheInGame::Instance().AnimalMixArr.data) {
      if (part.IconName == icon) return part;
    }
    throw std::runtime_error("no part " + icon);
  }

  engine::Runtime runtime;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Ref<Gameplay::Character::Player::Player> player;
};

TEST_F(LobbyGrantTest, AGrantedBodyPartIsWornByTheFighterAndCountsInItsStatus) {
  const int healthBefore = player->characterStatus->Health;
  // The tiger's head: +12 health over the plain head.
  UnlockRewardHandler::UnlockBodyPartReward(PartWithIcon("tiger_head"));
  // The status is read after 1.2 seconds of frames here, while the sword test below reads it
  // directly after the grant.
  runtime.RunSeconds(1.2);
  EXPECT_EQ(player->characterStatus->Health, healthBefore + 12);
  const auto model = player->bodyPartController->FindModel("Tiger", "Head");
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_EQ(profile.OwnedBodyParts.size(), 1u);
  // Granting the same part again must not add a second entry.
  UnlockRewardHandler::UnlockBodyPartReward(PartWithIcon("tiger_head"));
  EXPECT_EQ(profile.OwnedBodyParts.size(), 1u) << "owned once";
}

TEST_F(LobbyGrantTest, AGrantedSwordBecomesTheCurrentSwordAndTheFightersWeapon) {
  const int damageBefore = player->characterStatus->Damage;
  // Row 9 also has WeaponID 9, so the same number finds the table row and the model in swordList.
  const auto& sword = Data::CacheInGame::Instance().SwordCollectionArr.data.at(9);
  UnlockRewardHandler::UnlockSwordReward(sword, sword.WeaponID);
  EXPECT_EQ(profile.CurrentSword->WeaponID, 9);
  // The new sword's 21 replaces the old one's 10, a net gain of 11; the two do not add up.
  EXPECT_EQ(player->characterStatus->Damage, damageBefore + 21 - 10);
  const auto& models = player->weaponEquipController->swordList;
  EXPECT_TRUE(models.at(9)->activeSelf());
  EXPECT_FALSE(models.at(0)->activeSelf());
}

}  // namespace
