/*
 * Holds the shipped chest odds against the shipped part and sword tables, and checks what loading
 * does with files it cannot use. Each entry's itemType decides how its itemValue is read: an
 * amount, one rarity, or up to two rarities. The log is captured before loading, because the
 * warnings are part of the expected result.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/data/blueprint_data.h"
#include "game/data/blueprint_helper.h"
#include "game/ui/lobby/chest/chest_param.h"
#include "tests/game/scratch_assets.h"
#include "tests/support/log_capture.h"

namespace {

using UI::Chest::ChestParam;

// Digits alone pass, so an empty text, a sign or a space is refused: "150" is accepted, "-5" is
// not.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(ShippedChestParamTest, EachOfTheThreeSizesDrawsThingsTheGameCanGrant) {
  testing_support::LogCapture log;
  const auto param = ChestParam::Load();
  ASSERT_TRUE(param);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  ASSERT_EQ(param->itemsByChests.size(), 3u) << "Small, Big and Giant";

  Blueprint::BlueprintData::AnimalMixArray parts;
  Blueprint::BlueprintData::SwordCollectionArray swords;
  ProjectUtils::BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/AnimalMixData", parts);
  ProjectUtils::BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/SwordCollectionData", swords);
  std::set<std::string> partRarities;
  std::set<std::string> swordRarities;
  // The rarities come from the rows themselves, so an entry naming a rarity that no row has fails
  // below.
  for (const auto& part : parts.data) partRarities.insert(part.Category);
  for (const auto& sword : swords.data) swordRarities.insert(sword.Category);

  // Starting from 0 also forces the smallest chest's fallback to be above zero.
  int previousFallback = 0;
  for (std::size_t size = 0; size < 3; ++size) {
    const auto& chest = param->itemsByChests[size];
    ASSERT_FALSE(chest.itemByPercents.empty()) << size;
    EXPECT_GT(chest.fallbackCoin, previousFallback) << "a bigger chest pays more when nothing is left to own";
    previousFallback = chest.fallbackCoin;
    for (const auto& item : chest.itemByPercents) {
      const std::string at = std::to_string(size) + " " + item.itemType + " " + item.itemValue;
      EXPECT_GE(item.meetPercent, 0) << at;
      EXPECT_LE(item.meetPercent, 100) << at;
      if (item.itemType == "Coin" || item.itemType == "Diamond") {
        EXPECT_TRUE(IsWholeNumber(item.itemValue)) << at;
        EXPECT_NE(item.itemValue, "0") << at;
      } else if (item.itemType == "BodyPart") {
        EXPECT_TRUE(partRarities.contains(item.itemValue)) << at;
      } else if (item.itemType == "Sword") {
        // "Rare,Epic" splits at 4 into "Rare" and "Epic". Without a comma, find gives npos and
        // substr(0, npos) is the whole text, so a single rarity takes the same path.
        const auto comma = item.itemValue.find(',');
        EXPECT_TRUE(swordRarities.contains(item.itemValue.substr(0, comma))) << at;
        if (comma != std::string::npos) {
          EXPECT_TRUE(swordRarities.contains(item.itemValue.substr(comma + 1))) << at;
        }
      } else {
        ADD_FAILURE() << "unknown item type " << at;
      }
    }
  }
}

TEST(ChestParamTest, MissingOrUnreadableOddsGiveNoneWithAWarning) {
  game_data_testing::ScratchAssets assets;
  // Valid JSON, but a list where an object is needed, so the load gives nothing.
  assets.Write("Chest/Broken.json", "[1, 2]");
  // Here one field has the wrong kind. The load still succeeds, the field reads as 0, and the
  // warning gives its path within the file.
  assets.Write("Chest/WrongKind.json", R"({"itemsByChests": [{"fallbackCoin": "many", "itemByPercents": []}]})");
  testing_support::LogCapture log;
  EXPECT_FALSE(ChestParam::Load("Chest/Missing"));
  EXPECT_EQ(log.Count("No chest odds at Chest/Missing"), 1);
  EXPECT_FALSE(ChestParam::Load("Chest/Broken"));
  const auto wrong = ChestParam::Load("Chest/WrongKind");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->itemsByChests.at(0).fallbackCoin, 0);
  EXPECT_EQ(log.Count("Chest odds Chest/WrongKind itemsByChests[0].fallbackCoin"), 1);
}

}  // namespace
