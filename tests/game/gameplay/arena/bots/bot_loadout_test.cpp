/*
 * Checks how a bot is dressed from the player's profile: how many animal parts it draws, which
 * models are switched on and which sword rarity it carries. A test first writes what the player
 * wears into the shared profile, then pins the shuffle if the kinds matter, and only then calls a
 * controller on the bot, since the controllers work from the profile as it stands at that call.
 * The rarity difference passed in shifts the player's value down or up, and the tables stop it at
 * both ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/arena/bots/enemy_template.h"
#include "game/gameplay/arena/bots/head_renderer_helper.h"
#include "tests/game/gameplay/arena/bot_arena_fixture.h"

namespace bot_testing {
namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using engine::Ref;
using Gameplay::Character::Enemy::Enemy;

// A bot straight from the template, not yet dressed.
class BotLoadoutTest : public BotArenaTest {
 protected:
  // The base fixture is constructed before this member initialiser runs, so the engine and the
  // tables exist by the time the template is instantiated.
  BotLoadoutTest()
      : bot(engine::Instantiate(Gameplay::Character::Enemy::EnemyTemplate::Bot(), glm::vec3(0.0f),
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                ->GetComponent<Enemy>()) {}

  // The player wears animal parts on the first `count` kinds of Head, Arm, Leg, Body, Wing, Tail.
  static void PlayerWearsAnimalParts(int count) {
    // The order of this list decides what a count means: 3 equips Head, Arm and Leg. The count
    // also indexes the list, so it must not exceed 6. With 0 the profile is left as the fixture
    // made it.
    const std::vector<std::string> kinds{"Head", "Arm", "Leg", "Body", "Wing", "Tail"};
    auto& profile = Data::UserLocalData::Instance();
    for (int i = 0; i < count; ++i) {
      // The first table row of the kind is enough. The break leaves the row loop only, so the next
      // kind is still looked up and no kind is equipped twice.
      for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) {
        if (row.BodyPart == kinds[static_cast<std::size_t>(i)]) {
          profile.EquipBodyPart(row, glm::vec3(0.0f));
          break;
        }
      }
    }
  }
  // The shuffle keeps Arm, Body, Head, Leg, Tail, Wing in this order.
  void KeepKindOrder() { random.generator().ScriptInts({0, 1, 2, 3, 4}); }

  Ref<Enemy> bot;
};

// The number of drawn parts is the player's animal parts plus the difference, held within 0 and 6.
// With 3 parts and -1 two kinds are drawn, Arm and Body in the pinned order, and Head and Leg fall
// back to the human part.
struct PartsCase {
  const char* name;
  int playerAnimalParts;
  int rarityDif;
  // Per worn row in list order: its kind, and whether it is the plain human part.
  std::vector<std::pair<std::string, bool>> expected;
};

class BotPartsTest : public BotLoadoutTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(BotPartsTest, WearsAsManyTableDrawsAsThePlayerWearsAnimalPartsShiftedByTheDifference) {
  const auto& c = GetParam();
  PlayerWearsAnimalParts(c.playerAnimalParts);
  // With the shuffle pinned, the drawn kinds are the leading ones of the fixed order, which is
  // what lets the expected lists be written by hand.
  KeepKindOrder();
  const auto worn = bot->enemyBodyPartController->ValidateBodyPartToAssign(c.rarityDif);
  // The loop below indexes both lists with one counter, so a difference in length has to stop the
  // test here.
  ASSERT_EQ(worn.size(), c.expected.size());
  for (std::size_t i = 0; i < worn.size(); ++i) {
    EXPECT_EQ(worn[i].BodyPart, c.expected[i].first) << i;
    // "base" marks the human part. Any other animal passes for a drawn part, because the row
    // picked within a kind is not scripted.
    EXPECT_EQ(worn[i].Animal == "base", c.expected[i].second) << i << " " << worn[i].Animal;
  }
}

const std::vector<std::pair<std::string, bool>> kHuman{{"Arm", true}, {"Body", true}, {"Head", true}, {"Leg", true}};
const std::vector<std::pair<std::string, bool>> kSixDrawn{{"Arm", false}, {"Body", false}, {"Head", false},
                                                          {"Leg", false}, {"Tail", false}, {"Wing", false}};

// The ends of the range are covered as well: 0 - 1 stays at no drawn part and 6 + 1 stays at six.
// With 6 - 1 the Wing, last in the pinned order, is left out, and the list shrinks to five rows
// instead of gaining a human one.
INSTANTIATE_TEST_SUITE_P(
    Loadout, BotPartsTest,
    ::testing::Values(
        PartsCase{"HumanPlayerWeakerBot", 0, -1, kHuman}, PartsCase{"HumanPlayerEqualBot", 0, 0, kHuman},
        PartsCase{"HumanPlayerStrongerBot", 0, 1, {{"Arm", false}, {"Body", true}, {"Head", true}, {"Leg", true}}},
        PartsCase{"ThreePartsWeakerBot", 3, -1, {{"Arm", false}, {"Body", false}, {"Head", true}, {"Leg", true}}},
        PartsCase{"SixPartsStrongerBotClamped", 6, 1, kSixDrawn}, PartsCase{"SixPartsEqualBot", 6, 0, kSixDrawn},
        PartsCase{"SixPartsWeakerBot",
                  6,
                  -1,
                  {{"Arm", false}, {"Body", false}, {"Head", false}, {"Leg", false}, {"Tail", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotLoadoutTest, ASingleDrawnPartOnTheWingLeavesFourHumanPartsAndNoTail) {
  PlayerWearsAnimalParts(0);
  // The first value swaps position 0 with position 5, so Wing and Arm trade places; the other four
  // values swap a position with itself. Five values are enough to shuffle six kinds.
  random.generator().ScriptInts({5, 1, 2, 3, 4});  // Wing, Body, Head, Leg, Tail, Arm
  const auto worn = bot->enemyBodyPartController->ValidateBodyPartToAssign(1);
  // One drawn Wing and the four human parts make five rows. The undrawn Tail adds nothing.
  ASSERT_EQ(worn.size(), 5u);
  EXPECT_EQ(worn[0].BodyPart, "Wing");
  EXPECT_NE(worn[0].Animal, "base");
  for (std::size_t i = 1; i < worn.size(); ++i) EXPECT_EQ(worn[i].Animal, "base") << worn[i].BodyPart;
  EXPECT_EQ(worn.back().BodyPart, "Arm");
}

// No shuffle is scripted here, so the checks compare the models with currentBodyPart and must hold
// for whatever was drawn. With two animal parts on the player, the two rounds draw one and three
// parts.
TEST_F(BotLoadoutTest, ShowsExactlyTheWornModelsAndKeepsTheHeadsRenderer) {
  for (int rarityDif : {-1, 1}) {
    // Everything is hidden before each round, so a model switched on in the first round cannot be
    // mistaken for one shown by the second.
    for (const auto& part : bot->enemyBodyPartController->bodyParts) part.bodyPartObj->SetActive(false);
    PlayerWearsAnimalParts(2);
    bot->enemyBodyPartController->ShowBodyPart(rarityDif);
    const auto& worn = bot->enemyBodyPartController->currentBodyPart;
    int shown = 0;
    for (const auto& part : bot->enemyBodyPartController->bodyParts) {
      const bool isWorn = std::any_of(worn.begin(), worn.end(), [&](const AnimalMixClass& row) {
        return part.Matches(row.Animal, row.BodyPart);
      });
      EXPECT_EQ(part.bodyPartObj->activeSelf(), isWorn) << part.animalName << " " << part.bodyPartName;
      shown += part.bodyPartObj->activeSelf() ? 1 : 0;
    }
    // The loop alone would not notice a worn row that has no model; the total does, because it
    // would then come out smaller than the list.
    EXPECT_EQ(shown, static_cast<int>(worn.size()));
    const auto wornHead =
        std::find_if(worn.begin(), worn.end(), [](const auto& row) { return row.BodyPart == "Head"; });
    ASSERT_NE(wornHead, worn.end()) << "every bot wears a head";
    const auto model = bot->enemyBodyPartController->bodyParts;
    const auto headModel = std::find_if(model.begin(), model.end(),
                                        [&](const auto& part) { return part.Matches(wornHead->Animal, "Head"); });
    EXPECT_TRUE(bot->HeadRendererHelper()->currentHeadRender ==
                headModel->bodyPartObj->GetComponentInChildren<engine::Renderer>(true));
    // Two empty references would also compare equal above, so the renderer has to exist as well.
    EXPECT_TRUE(bot->HeadRendererHelper()->currentHeadRender);
  }
}

// The ladder runs Common, Rare, Epic, Legendary, and the difference moves along it without leaving
// either end: Epic with 1 gives Legendary, and Legendary with 1 stays there. A category not on the
// ladder, or no sword at all, counts as Common, so "Mythic" with 1 gives Rare.
struct SwordCase {
  const char* name;
  const char* playerRarity;  // nullptr: the player has no sword yet
  int rarityDif;
  const char* expected;
};

class BotSwordTest : public BotLoadoutTest, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(BotSwordTest, TheSwordsRarityIsThePlayersShiftedOnTheLadder) {
  const auto& c = GetParam();
  auto& profile = Data::UserLocalData::Instance();
  if (c.playerRarity == nullptr) {
    // Cleared explicitly, so the case does not depend on the sword the fixture's profile may hold.
    profile.CurrentSword.reset();
  } else {
    Blueprint::BlueprintData::SwordCollectionClass sword;
    // Category is the only field filled in, so the result can follow from nothing but the rarity.
    sword.Category = c.playerRarity;
    profile.CurrentSword = sword;
  }
  auto& weapons = *bot->enemyWeaponEquipController;
  weapons.ShowSword(c.rarityDif);
  ASSERT_TRUE(weapons.currentSword);
  EXPECT_EQ(weapons.currentSword->Category, c.expected);
  // WeaponID is the index of the model in swordList. Every other model has to be off, or the bot
  // would hold two swords.
  for (std::size_t id = 0; id < weapons.swordList.size(); ++id) {
    EXPECT_EQ(weapons.swordList[id]->activeSelf(), static_cast<int>(id) == weapons.currentSword->WeaponID) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loadout, BotSwordTest,
    ::testing::Values(SwordCase{"CommonStronger", "Common", 1, "Rare"}, SwordCase{"CommonEqual", "Common", 0, "Common"},
                      SwordCase{"CommonWeaker", "Common", -1, "Common"}, SwordCase{"RareWeaker", "Rare", -1, "Common"},
                      SwordCase{"EpicStronger", "Epic", 1, "Legendary"}, SwordCase{"EpicWeaker", "Epic", -1, "Rare"},
                      SwordCase{"LegendaryStronger", "Legendary", 1, "Legendary"},
                      SwordCase{"LegendaryWeaker", "Legendary", -1, "Epic"},
                      SwordCase{"UnknownStronger", "Mythic", 1, "Rare"},
                      SwordCase{"UnknownEqual", "Mythic", 0, "Common"},
                      SwordCase{"NoSwordYetStronger", nullptr, 1, "Rare"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotLoadoutTest, ARarityWithoutSwordsStopsTheSetUp) {
  // This is a reference, so the erase below takes the rows out of the shared table that the
  // controller draws from, not out of a copy.
  auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  std::erase_if(swords, [](const auto& sword) { return sword.Category == "Epic"; });
  // A rarity with no rows raises an error; the draw does not fall back to a neighbouring rarity.
  EXPECT_THROW(bot->enemyWeaponEquipController->RandomSwordByRarity("Epic"), std::runtime_error);
}

}  // namespace
}  // namespace bot_testing
