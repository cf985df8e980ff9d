/*
 * Loads the chest odds from a JSON resource and maps a chest type's text to its entry in them.
 * Each problem met while reading is logged with the resource's name, and a null result tells the
 * caller that there are no odds to draw from.
 */
#include "game/ui/lobby/chest/chest_param.h"

#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/data/common_data.h"

namespace UI::Chest {

std::shared_ptr<const ChestParam> ChestParam::Load(std::string_view path) {
  const std::string name(path);
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Warning("No chest odds at " + name);
    return nullptr;
  }
  engine::json::ReadProblems problems;
  auto param = engine::json::FromJson<ChestParam>(*text, &problems);
  for (const auto& problem : problems) {
    const std::string field = problem.path.empty() ? "" : " " + problem.path;
    engine::Log::Warning("Chest odds " + name + field + ": " + problem.message);
  }
  // Problems and failure are separate: the odds are used whenever a value came back, even if
  // warnings were logged.
  if (!param) return nullptr;
  return std::make_shared<const ChestParam>(std::move(*param));
}

std::optional<std::size_t> ChestSizeIndex(std::string_view chestType) {
  using Reward = CommonData::ConstRewardUiTrophyRoad;
  if (chestType == Reward::ChessTypeSmall) return 0;
  if (chestType == Reward::ChessTypeBig) return 1;
  if (chestType == Reward::ChessTypeGiant) return 2;
  return std::nullopt;
}

}  // namespace UI::Chest
