// Checks the game's own data under assets/: the rules the code relies on and the balance the
// game is tuned for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "game/core/string_helper.h"
#include "game/data/atlas_loader.h"
#include "game/data/blueprint_data.h"
#include "game/data/blueprint_helper.h"
#include "game/data/common_data.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Blueprint::BlueprintData;
using ProjectUtils::BlueprintHelper;
using ProjectUtils::StringHelper;

// The vocabulary the code compares the cells with, taken from the game's own name tables.
using Slot = CommonData::ConstBodyPartNameFromBlueprint;
using Rarity = CommonData::ConstCategoryFromBlueprint;
using Unlock = CommonData::ConstUnlockConditionFromBlueprint;
using Reward = CommonData::ConstRewardUiTrophyRoad;
// The stats test walks this list slot by slot, and BodyParts compares it as a whole, so a slot
// added here needs rows in AnimalMixData.
const std::vector<std::string> kSlots = {Slot::Head, Slot::Arm, Slot::Leg, Slot::Wing, Slot::Tail, Slot::Body};
const std::vector<std::string> kRarities = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
// Body parts must use each of these kinds at least once; swords only have to stay within the list.
const std::vector<std::string> kUnlockKinds = {Unlock::Default, Unlock::UnlockByKill, Unlock::TrophyPoint,
                                               Unlock::Ads,     Unlock::Coin,         Unlock::Diamond};
const std::vector<std::string> kRewardKinds = {Reward::Coin, Reward::Diamond, Reward::BodyPart, Reward::Sword,
                                               Reward::Chest};
const std::vector<std::string> kChestSizes = {Reward::ChessTypeSmall, Reward::ChessTypeBig, Reward::ChessTypeGiant};

// The match is exact, so "common" is not accepted where the table should say "Common".
bool In(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
// Digits only: "250" passes, while "", "+5", "-5" and "2.5" fail. The size of the number is not
// checked.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Some stat cells are signed texts such as "+5" and stay strings in the rows, so they are
// converted here before any arithmetic. Tests wrap it in EXPECT_NO_THROW to catch a cell that
// makes the conversion throw.
int S(const std::string& text) { return StringHelper::ConvertStringToSignedNumber(text); }

// Binary mode keeps every CR and LF as stored, which the line-break checks depend on. A file that
// cannot be opened yields an empty string, and the caller asserts against that.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(engine::Resources::Root() / (path + ".csv"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One holder for all seven tables, so the suite allocates and frees them together.
struct ShippedTables {
  AnimalMixArray parts;
  CharacterSizeByLevelUpArray sizes;
  CharacterStatusByUpgradeArray upgrades;
  SwordCollectionArray swords;
  FakeNameArray names;
  InGameRankRewardArray rewards;
  PlayerRankingArray road;
};

// The tables are loaded once for the whole suite and read by each test through const accessors.
// Tests may keep pointers into the rows because nothing changes the vectors between set-up and
// tear-down.
class ShippedDataTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once, before the suite's first test. The log capture has to exist before
  // the first load, or that load's warnings would not be counted.
  static void SetUpTestSuite() {
    testing_support::LogCapture log;
    tables_ = new ShippedTables;
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/AnimalMixData", tables_->parts);
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/CharacterSizeByLevelUpData", tables_->sizes);
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/CharacterStatusByUpgradeData", tables_->upgrades);
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/SwordCollectionData", tables_->swords);
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/FakeNameData", tables_->names);
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/InGameRankRewardData", tables_->rewards);
    BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/PlayerRankingData", tables_->road);
    // The capture ends with this function, so the number of warnings is saved for the format test
    // to look at later.
    loadWarnings_ = static_cast<int>(log.Texts(engine::LogLevel::Warning).size());
  }
  // Runs after the suite's last test; the pointer is cleared so that it does not dangle once the
  // tables are gone.
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }

  const std::vector<AnimalMixClass>& parts() const { return tables_->parts.data; }
  const std::vector<CharacterSizeByLevelUpClass>& sizes() const { return tables_->sizes.data; }
  const std::vector<CharacterStatusByUpgradeClass>& upgrades() const { return tables_->upgrades.data; }
  const std::vector<SwordCollectionClass>& swords() const { return tables_->swords.data; }
  const std::vector<FakeNameClass>& names() const { return tables_->names.data; }
  const std::vector<InGameRankRewardClass>& rewards() const { return tables_->rewards.data; }
  const std::vector<PlayerRankingClass>& road() const { return tables_->road.data; }

  // Static because GoogleTest makes a new fixture object for each test, while the tables must
  // outlive them all.
  static ShippedTables* tables_;
  static int loadWarnings_;
};

ShippedTables* ShippedDataTest::tables_ = nullptr;
int ShippedDataTest::loadWarnings_ = 0;

// Works on the raw bytes, since the parsed rows no longer show which line breaks or column order
// the file had.
TEST_F(ShippedDataTest, TablesAreWrittenInTheTableFormat) {
  // Each header must match to the letter, including column order; adding or moving a column means
  // changing this map with the table.
  const std::map<std::string, std::string> headers = {
      {"AnimalMixData", "BodyPart,Category,Animal,HP,Damage,Speed,IconName,UnlockCondition,UnlockAmount"},
      {"CharacterSizeByLevelUpData", "Level,ExpNeed,PlusHP,Scale"},
      {"CharacterStatusByUpgradeData",
       "Level,HPCoinCost,HPDiamondCost,HPValue,DamageCoinCost,DamageDiamondCost,DamageValue,SpeedCoinCost,"
       "SpeedDiamondCost,SpeedValue"},
      {"SwordCollectionData", "WeaponID,Category,Damage,UnlockCondition,UnlockAmount"},
      {"FakeNameData", "Name"},
      {"InGameRankRewardData", "Rank,TrophyPoint,Coin,Diamond"},
      {"PlayerRankingData", "TrophyPoint,RewardType,RewardValue,Rank,MultiplierInGameReward"},
  };
  for (const auto& [name, header] : headers) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadBytes("Blueprint_JSON/" + name);
    // Stops the test at the first table that cannot be read or is empty, before its content is
    // compared.
    ASSERT_FALSE(bytes.empty());
    // Without any CRLF, find returns npos and substr yields the whole text, so a file saved with
    // bare LF breaks fails here as well.
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), header);
    EXPECT_FALSE(bytes.ends_with("\n") || bytes.ends_with("\r")) << "no line break after the last row";
    // Checks the pair from both sides: a CR needs an LF after it and an LF needs a CR before it.
    // The index tests come first so that neither end of the text is overrun.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
      }
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
      }
    }
  }
  // The count covers all seven loads together, so a failure says that some table drew a warning
  // but not which one.
  EXPECT_EQ(loadWarnings_, 0) << "every number cell is a plain number";
}

TEST_F(ShippedDataTest, BodyParts) {
  // Collects animals, not rows: three Rare parts of one animal count as one.
  std::map<std::string, std::set<std::string>> animalsByRarity;
  std::set<std::string> slots, kinds, icons;
  std::set<std::pair<std::string, std::string>> identities;
  for (const auto& part : parts()) {
    SCOPED_TRACE(part.IconName);
    EXPECT_TRUE(In(kSlots, part.BodyPart));
    EXPECT_TRUE(In(kRarities, part.Category));
    EXPECT_TRUE(In(kUnlockKinds, part.UnlockCondition));
    EXPECT_NE(part.Animal, CommonData::MiscParam::HumanAnimal) << "plain parts are made in code";
    EXPECT_FALSE(part.Animal.empty());
    // The sum is thrown away; adding the three only puts each conversion inside a single no-throw
    // check.
    EXPECT_NO_THROW((void)(S(part.HP) + S(part.Damage) + S(part.Speed)));
    if (part.UnlockCondition == "Ads") {
      EXPECT_GE(part.UnlockAmount, 1);
    }
    // Default parts are exempt because they have no condition to meet, so an amount of 0 is
    // allowed for them.
    if (part.UnlockCondition != "Default") {
      EXPECT_GT(part.UnlockAmount, 0);
    }
    // insert reports false in second when the value is already in the set, which turns each
    // insertion into a duplicate check.
    EXPECT_TRUE(icons.insert(part.IconName).second) << "IconName used twice";
    // UserLocalData treats parts with equal Animal and BodyPart as the same item, so a second such
    // row could not be owned beside the first.
    EXPECT_TRUE(identities.insert({part.Animal, part.BodyPart}).second) << "Animal and BodyPart used twice";
    animalsByRarity[part.Category].insert(part.Animal);
    slots.insert(part.BodyPart);
    kinds.insert(part.UnlockCondition);
  }
  // Indexing the map creates an empty set for a rarity that no part has, so that case fails with a
  // size of 0.
  for (const auto& rarity : kRarities) EXPECT_GE(animalsByRarity[rarity].size(), 2u) << rarity;
  // Comparing whole sets works both ways: a slot without any part fails, and so does a slot name
  // outside the list.
  EXPECT_EQ(slots, std::set<std::string>(kSlots.begin(), kSlots.end()));
  EXPECT_EQ(kinds, std::set<std::string>(kUnlockKinds.begin(), kUnlockKinds.end()));
  // Table order matters: putting another Common part above the current first one changes which
  // part is picked here.
  auto firstCommon = std::find_if(parts().begin(), parts().end(), [](const auto& p) { return p.Category == "Common"; });
  ASSERT_NE(firstCommon, parts().end());
  EXPECT_EQ(firstCommon->UnlockCondition, "Default") << "the first-visit gift and the tutorial use it";
}

// Health, damage and speed of a build as the fighter's status adds them up.
struct Build {
  int health = 0;
  int damage = 0;
  int speed = 0;
};

// Works out two extremes, a first-run fighter and the best possible one, and holds both to the
// same limits. A change to parts, swords or upgrade rows can therefore fail here even when its own
// table is well formed.
TEST_F(ShippedDataTest, StatsStayInTheStatPanelsRangeAndFightsTakeAFewHits) {
  ASSERT_GE(upgrades().size(), 2u);
  // With 10 rows topLevel is 9, and its row is at index 8, so the last row takes no part in this
  // test. The size check above keeps that index from going below 0.
  const int topLevel = static_cast<int>(upgrades().size()) - 1;  // the highest level that can be bought
  const auto& level1 = upgrades()[0];
  const auto& top = upgrades()[static_cast<std::size_t>(topLevel - 1)];
  // Takes the first Default sword; the sword test makes sure there is exactly one.
  const auto defaultSword =
      std::find_if(swords().begin(), swords().end(), [](const auto& s) { return s.UnlockCondition == "Default"; });
  ASSERT_NE(defaultSword, swords().end());
  int strongestSword = 0;
  for (const auto& sword : swords()) strongestSword = std::max(strongestSword, sword.Damage);

  // Per slot the best and the worst part by each stat; wing and tail may also be left off.
  Build most;
  int mostSpeed = 0, leastSpeed = 0;
  for (const auto& slot : kSlots) {
    // Head, arm, leg and body always hold something, while a wing or tail can be absent, which
    // counts as 0 for each stat.
    const bool optional = slot == "Wing" || slot == "Tail";
    // For an optional slot 0 is a real choice: wings of -3 and -1 leave the best at 0. The 1000s
    // are placeholders that a real part replaces; a required slot with no parts would keep -1000
    // and push the strongest build out of range.
    int hp = optional ? 0 : -1000, dmg = optional ? 0 : -1000, fast = optional ? 0 : -1000, slow = optional ? 0 : 1000;
    for (const auto& part : parts()) {
      if (part.BodyPart != slot) continue;
      hp = std::max(hp, S(part.HP));
      dmg = std::max(dmg, S(part.Damage));
      fast = std::max(fast, S(part.Speed));
      slow = std::min(slow, S(part.Speed));
    }
    // Each stat takes its own best part, so the sums may mix rows that cannot be worn together.
    // They are upper bounds rather than one actual outfit.
    most.health += hp;
    most.damage += dmg;
    mostSpeed += fast;
    // Slowest parts of -4 add -4, but slowest parts of +2 add 0, because the plain part is then
    // the slower choice.
    leastSpeed += std::min(slow, 0);  // a plain part adds 0
  }

  // Plain parts bring no stats, so only the level 1 row and the default sword count.
  const Build firstRun{level1.HPValue, level1.DamageValue + defaultSword->Damage, S(level1.SpeedValue)};
  // Adds the top upgrade row to the best parts, and the strongest sword to the damage alone.
  const Build strongest{most.health + top.HPValue, most.damage + top.DamageValue + strongestSword,
                        mostSpeed + S(top.SpeedValue)};
  EXPECT_EQ(firstRun.speed, 100) << "a speed of 100 moves at the base speed 4";
  for (const Build& build : {firstRun, strongest}) {
    for (int stat : {build.health, build.damage, build.speed}) {
      EXPECT_GE(stat, 60);
      EXPECT_LE(stat, 350);
    }
    // Integer division rounded up: health 100 against damage 40 gives 139 / 40 = 3 hits, where
    // plain division would say 2. Each build is measured against a copy of itself.
    const int hitsToKill = (build.health + build.damage - 1) / build.damage;
    EXPECT_GE(hitsToKill, 2);
    EXPECT_LE(hitsToKill, 4);
  }
  EXPECT_LT(firstRun.health, 200) << "the health bar starts yellow";
  EXPECT_GE(strongest.health, 200) << "and turns green for a strong fighter";
  // Level 1 with any parts: about 100, so the parts shade the speed rather than set it.
  EXPECT_GE(S(level1.SpeedValue) + leastSpeed, 80);
  // Level 1 speed is fixed at 100 above, so the slowest parts may take off at most 20 in total and
  // the fastest may add at most 35.
  EXPECT_LE(S(level1.SpeedValue) + mostSpeed, 135);
}

TEST_F(ShippedDataTest, InFightLevels) {
  // An assertion rather than an expectation, because the first row is read right after it.
  ASSERT_GE(sizes().size(), 8u);
  EXPECT_LE(sizes().size(), 12u);
  EXPECT_EQ(sizes()[0].Level, 1);
  EXPECT_EQ(sizes()[0].ExpNeed, 0);
  // Exact comparison is fine here, as 1.0 has an exact float form.
  EXPECT_EQ(sizes()[0].Scale, 1.0f);
  // Experience and scale must rise strictly, so each level needs more than the last and shows as a
  // bigger fighter. PlusHP only has to be positive and is not checked on the first row.
  for (std::size_t i = 1; i < sizes().size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sizes()[i].Level, sizes()[i - 1].Level + 1);
    EXPECT_GT(sizes()[i].ExpNeed, sizes()[i - 1].ExpNeed);
    EXPECT_GT(sizes()[i].Scale, sizes()[i - 1].Scale);
    EXPECT_GT(sizes()[i].PlusHP, 0);
  }
}

TEST_F(ShippedDataTest, UpgradeLevels) {
  ASSERT_GE(upgrades().size(), 6u);
  for (std::size_t i = 0; i < upgrades().size(); ++i) {
    const auto& row = upgrades()[i];
    SCOPED_TRACE(row.Level);
    // Level is always the index plus one, which is what lets the stats test find a level's row at
    // level - 1.
    EXPECT_EQ(row.Level, static_cast<int>(i) + 1);
    EXPECT_NO_THROW(S(row.SpeedValue));
    // The first row has no row below it to compare with.
    if (i == 0) continue;
    // The prices on a row are those of buying that row's level.
    const auto& below = upgrades()[i - 1];
    // Pairs each of the six prices with the same price one level lower. Only the first entry names
    // std::pair; the braced ones after it take its type.
    for (auto [price, previous] : {std::pair{row.HPCoinCost, below.HPCoinCost}, {row.HPDiamondCost, below.HPDiamondCost},
                                   {row.DamageCoinCost, below.DamageCoinCost},
                                   {row.DamageDiamondCost, below.DamageDiamondCost},
                                   {row.SpeedCoinCost, below.SpeedCoinCost},
                                   {row.SpeedDiamondCost, below.SpeedDiamondCost}}) {
      // Equal prices fail too: 200 after 200 is not a rise.
      EXPECT_GT(price, previous);
    }
    EXPECT_GT(row.HPValue, below.HPValue);
    EXPECT_GT(row.DamageValue, below.DamageValue);
    EXPECT_GT(S(row.SpeedValue), S(below.SpeedValue));
  }
}

TEST_F(ShippedDataTest, SwordsAndTheTrophyRoadsSwordSteps) {
  std::set<std::string> rarities, kinds;
  // Holds pointers into the loaded table, in table order, for matching against the road below.
  std::vector<const SwordCollectionClass*> trophySwords;
  int defaults = 0;
  for (std::size_t i = 0; i < swords().size(); ++i) {
    const auto& sword = swords()[i];
    SCOPED_TRACE(sword.WeaponID);
    // IDs count from 0 in row order, so a sword inserted in the middle renumbers all those after
    // it.
    EXPECT_EQ(sword.WeaponID, static_cast<int>(i));
    EXPECT_TRUE(In(kRarities, sword.Category));
    EXPECT_TRUE(In(kUnlockKinds, sword.UnlockCondition));
    EXPECT_GT(sword.Damage, 0);
    rarities.insert(sword.Category);
    kinds.insert(sword.UnlockCondition);
    if (sword.UnlockCondition == "Default") ++defaults;
    if (sword.UnlockCondition == "TrophyPoint") trophySwords.push_back(&sword);
  }
  // Each category was checked against the list above, so equal counts mean that every rarity has a
  // sword.
  EXPECT_EQ(rarities.size(), kRarities.size());
  EXPECT_EQ(defaults, 1);
  EXPECT_TRUE(kinds.contains("UnlockByKill"));

  // The road hands out the trophy swords in table order; the cards label each by the first
  // "Sword" step of its rarity at or above its UnlockAmount, which must be that same step.
  std::vector<const PlayerRankingClass*> swordSteps;
  for (const auto& step : road()) {
    if (step.RewardType == "Sword") swordSteps.push_back(&step);
  }
  // Both lists are indexed by k below, so unequal lengths must end the test first.
  ASSERT_EQ(swordSteps.size(), trophySwords.size());
  // Pairs the k-th sword step with the k-th trophy sword. Road points rise strictly, so a step at
  // exactly the sword's UnlockAmount is also the first one at or above it.
  for (std::size_t k = 0; k < swordSteps.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(swordSteps[k]->RewardValue, trophySwords[k]->Category);
    EXPECT_EQ(swordSteps[k]->TrophyPoint, trophySwords[k]->UnlockAmount);
  }
}

TEST_F(ShippedDataTest, KillRewardsComeInRisingOrder) {
  // The victory screen offers the first kill-condition item not owned, so amounts rise in table
  // order and the next goal never drops below the last one.
  auto rising = [](const std::vector<int>& amounts) {
    // Ties are allowed: 5, 5, 10 passes and 5, 10, 8 fails. A positive first amount in a sorted
    // list makes the rest positive, and the empty test guards front().
    return !amounts.empty() && amounts.front() > 0 && std::is_sorted(amounts.begin(), amounts.end());
  };
  // Parts and swords are judged apart; their amounts need not rise across the two tables.
  std::vector<int> partKills, swordKills;
  for (const auto& part : parts()) {
    if (part.UnlockCondition == "UnlockByKill") partKills.push_back(part.UnlockAmount);
  }
  for (const auto& sword : swords()) {
    if (sword.UnlockCondition == "UnlockByKill") swordKills.push_back(sword.UnlockAmount);
  }
  EXPECT_TRUE(rising(partKills));
  EXPECT_TRUE(rising(swordKills));
}

TEST_F(ShippedDataTest, OpponentNames) {
  std::set<std::string> distinct;
  for (const auto& name : names()) {
    EXPECT_FALSE(name.Name.empty());
    // InitData gives the player's own profile this same name.
    EXPECT_NE(name.Name, "Player") << "the ranking board finds the player by that name";
    distinct.insert(name.Name);
  }
  // A set drops repeats, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(distinct.size(), names().size());
  EXPECT_GE(distinct.size(), 30u);
}

TEST_F(ShippedDataTest, ARewardForEveryPlace) {
  // Rows are addressed by place, so the count has to match the number of fighters exactly.
  ASSERT_EQ(rewards().size(), 16u) << "the player and fifteen bots";
  for (std::size_t i = 0; i < rewards().size(); ++i) {
    const auto& row = rewards()[i];
    SCOPED_TRACE(row.Rank);
    EXPECT_EQ(row.Rank, static_cast<int>(i) + 1);
    EXPECT_GE(row.Diamond, 0);
    EXPECT_GT(row.Coin, 0);
    // From the second place on, no reward may exceed that of the place above; equal ones pass.
    // TrophyPoint has no lower limit here, so a negative value passes.
    if (i == 0) continue;
    EXPECT_LE(row.TrophyPoint, rewards()[i - 1].TrophyPoint);
    EXPECT_LE(row.Coin, rewards()[i - 1].Coin);
    EXPECT_LE(row.Diamond, rewards()[i - 1].Diamond);
  }
}

TEST_F(ShippedDataTest, TrophyRoad) {
  // Guarantees a starting step and a separate final one before front() and back() are read.
  ASSERT_GE(road().size(), 2u);
  EXPECT_EQ(road().front().TrophyPoint, 0);
  EXPECT_FALSE(In(kRewardKinds, road().front().RewardType)) << "the starting step has no reward";
  EXPECT_EQ(road().back().RewardType, "Chest") << "the road builds its last step as a chest";
  EXPECT_TRUE(In(kChestSizes, road().back().RewardValue));

  // Both sets hold IconName values, since a BodyPart step names its part by icon.
  std::set<std::string> trophyParts, partSteps;
  for (const auto& part : parts()) {
    if (part.UnlockCondition == "TrophyPoint") trophyParts.insert(part.IconName);
  }
  for (std::size_t i = 0; i < road().size(); ++i) {
    const auto& step = road()[i];
    SCOPED_TRACE(step.TrophyPoint);
    EXPECT_FALSE(step.Rank.empty());
    EXPECT_GE(step.MultiplierInGameReward, 1.0f);
    // The starting step is left out because it has no step before it and carries no reward.
    if (i > 0) {
      EXPECT_GT(step.TrophyPoint, road()[i - 1].TrophyPoint);
      EXPECT_GE(step.MultiplierInGameReward, road()[i - 1].MultiplierInGameReward);
      EXPECT_TRUE(In(kRewardKinds, step.RewardType));
    }
    // RewardValue is text whose meaning depends on RewardType: an amount here, and a chest size, a
    // rarity or an icon name in the checks below.
    if (step.RewardType == "Coin" || step.RewardType == "Diamond") {
      EXPECT_TRUE(IsWholeNumber(step.RewardValue));
    }
    if (step.RewardType == "Chest") {
      EXPECT_TRUE(In(kChestSizes, step.RewardValue));
    }
    if (step.RewardType == "Sword") {
      EXPECT_TRUE(In(kRarities, step.RewardValue));
    }
    if (step.RewardType == "BodyPart") {
      EXPECT_TRUE(trophyParts.contains(step.RewardValue)) << step.RewardValue;
      partSteps.insert(step.RewardValue);
    }
  }
  // The check inside the loop rejects steps for unknown parts; this one also catches a trophy part
  // that no step hands out.
  EXPECT_EQ(partSteps, trophyParts) << "every trophy part can be won on the road";
}

TEST_F(ShippedDataTest, AtlasesHoldEverySpriteTheScreensAskFor) {
  Data::AtlasLoader atlases;
  atlases.PrepareAtlas();
  // The raw pointers taken from these atlases are used without further checks, so all four must be
  // there first.
  ASSERT_TRUE(atlases.AnimalMixIconAtlas && atlases.SwordCollectionIconAtlas && atlases.CollectionPanelAndIconAtlas &&
              atlases.TrophyRankAtlas);
  // Gathers each atlas and sprite name first, so that one loop can check them all. The pointers do
  // not own the atlases, which live until the test ends.
  std::vector<std::pair<const engine::SpriteAtlas*, std::string>> wanted;
  for (const auto& part : parts()) wanted.emplace_back(atlases.AnimalMixIconAtlas.get(), part.IconName);
  for (const auto& sword : swords()) {
    // Sprite names count from 1 while WeaponID counts from 0, so sword 0 uses sprite "1".
    wanted.emplace_back(atlases.SwordCollectionIconAtlas.get(), std::to_string(sword.WeaponID + 1));
  }
  // Panel and slot sprites have lower-case names, unlike the table's "Common" or "Head", so they
  // are listed separately and a new rarity or slot must be added here too.
  for (const char* rarity : {"common", "rare", "epic", "legendary"}) {
    wanted.emplace_back(atlases.CollectionPanelAndIconAtlas.get(), std::string("panel_") + rarity);
  }
  for (const char* slot : {"head", "arm", "leg", "wing", "tail", "body"}) {
    wanted.emplace_back(atlases.CollectionPanelAndIconAtlas.get(), std::string("ic_") + slot);
  }
  for (const auto& step : road()) wanted.emplace_back(atlases.TrophyRankAtlas.get(), step.Rank);
  for (const auto& [atlas, sprite] : wanted) {
    auto found = atlas->GetSprite(sprite);
    // Stops at the first sprite not found, as its size is read next.
    ASSERT_TRUE(found) << atlas->name() << " has no sprite " << sprite;
    EXPECT_GT(found->width, 0.0f);
    EXPECT_GT(found->height, 0.0f);
  }
}

TEST_F(ShippedDataTest, EverySoundHasAClip) {
  auto music = engine::Resources::LoadAudioClip("Audio/Music/SfxBackground");
  ASSERT_TRUE(music);
  EXPECT_GT(music->length, 30.0f) << "the music loops; a short loop would be heard";
  // Sound effects are listed by hand; a new one is only covered once its name is added here.
  for (const char* effect : {"SfxButton", "SfxTrophyRoadOn", "SfxSword", "SfxUpgrade", "SfxEatItem", "SfxDie",
                             "SfxSlashHit", "SfxLevelUp", "SfxWin", "SfxLose", "SfxReady", "SfxGo", "SfxBomb",
                             "SfxFireBomb", "SfxOpenChest"}) {
    auto clip = engine::Resources::LoadAudioClip(std::string("Audio/Sound/") + effect);
    ASSERT_TRUE(clip) << effect;
    EXPECT_GT(clip->length, 0.0f);
    // The upper limit keeps effects short, in contrast to the music above.
    EXPECT_LT(clip->length, 5.0f) << effect;
  }
}

}  // namespace
