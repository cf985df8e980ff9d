#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_record.h"

namespace UI::Chest {

// One possible outcome of a chest: taken with `meetPercent` chance once the draw reaches it.
struct ItemByPercent {
  int meetPercent = 0;
  std::string itemType;   // "Coin", "Diamond", "BodyPart" or "Sword"
  std::string itemValue;  // an amount, a body-part rarity, or two sword rarities joined by ","

  static constexpr auto kFields = engine::json::Fields(engine::json::Field("meetPercent", &ItemByPercent::meetPercent),
                                                       engine::json::Field("itemType", &ItemByPercent::itemType),
                                                       engine::json::Field("itemValue", &ItemByPercent::itemValue));
};

// The outcomes of one chest size in draw order, and the coins a body-part or sword outcome pays
// instead when every item of its rarities is already owned.
struct ItemsByChest {
  std::vector<ItemByPercent> itemByPercents;
  int fallbackCoin = 0;

  static constexpr auto kFields =
      engine::json::Fields(engine::json::Field("itemByPercents", &ItemsByChest::itemByPercents),
                           engine::json::Field("fallbackCoin", &ItemsByChest::fallbackCoin));
};

// The chest odds, one entry per size: 0 "Small", 1 "Big", 2 "Giant". Game data under assets/.
struct ChestParam {
  static constexpr const char* ResourcePath = "Chest/ChestParam";

  std::vector<ItemsByChest> itemsByChests;

  static constexpr auto kFields =
      engine::json::Fields(engine::json::Field("itemsByChests", &ChestParam::itemsByChests));

  // Reads the odds from a JSON text resource; none, with a warning, when it is missing or unreadable.
  static std::shared_ptr<const ChestParam> Load(std::string_view path = ResourcePath);
};

// 0, 1, 2 for "Small", "Big", "Giant"; none for any other text.
std::optional<std::size_t> ChestSizeIndex(std::string_view chestType);

}  // namespace UI::Chest
