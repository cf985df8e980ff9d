/*
 * Turns a rarity difference into a bot's look: ShowBodyPart has ValidateBodyPartToAssign pick the
 * parts, keeps them in currentBodyPart and switches on the matching model for each. It must run
 * before the bot's status is worked out, because EnemyStatus sums the same list. Models are only
 * switched on here, never off, so it expects a bot whose models are all still hidden.
 */
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "game/core/random_util.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/head_renderer_helper.h"

namespace Gameplay::Enemy::Body {

namespace {

constexpr const char* kBaseAnimal = "base";

// The wing and tail are the kinds a bot may go without.
bool MayStayEmpty(const std::string& kind) { return kind == "Wing" || kind == "Tail"; }

Blueprint::BlueprintData::AnimalMixClass DrawPartOfKind(const std::string& kind) {
  std::vector<Blueprint::BlueprintData::AnimalMixClass> rows;
  for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) {
    if (row.BodyPart == kind) rows.push_back(row);
  }
  // An empty list yields no value, so a kind without rows ends in the throw.
  auto drawn = Utils::RandomUtil::GetRandomValueInList(rows);
  if (!drawn) throw std::runtime_error("The body-part table has no " + kind + " to dress a bot with");
  return *drawn;
}

}  // namespace

std::vector<std::string> EnemyBodyPartController::GetBodyPartNameList() {
  return {"Arm", "Body", "Head", "Leg", "Tail", "Wing"};
}

EnemyBodyPartController::AnimalMixClass EnemyBodyPartController::GetBaseAnimalMixClass(
    const std::string& bodyPartName) {
  AnimalMixClass row;
  // Only the two names are set; the stat fields keep their defaults, as this row is not looked up
  // in the table.
  row.Animal = kBaseAnimal;
  row.BodyPart = bodyPartName;
  return row;
}

std::vector<EnemyBodyPartController::AnimalMixClass> EnemyBodyPartController::ValidateBodyPartToAssign(
    int rarityDif) const {
  const auto& worn = Data::UserLocalData::Instance().CurrentBodyParts;
  const int animalParts = static_cast<int>(
      std::count_if(worn.begin(), worn.end(), [](const AnimalMixClass& part) { return part.Animal != kBaseAnimal; }));
  auto kinds = GetBodyPartNameList();
  // The first n kinds after the shuffle get the drawn rows, so the shuffle decides which kinds
  // turn animal.
  Utils::RandomUtil::Shuffle(kinds);
  // Three animal parts worn and rarityDif 1 give n = 4, leaving two kinds for the base part or,
  // for wing and tail, no entry. No animal parts and rarityDif -1 give -1, held at 0.
  int n = std::clamp(rarityDif + animalParts, 0, MaxParts);
  std::vector<AnimalMixClass> parts;
  for (const auto& kind : kinds) {
    if (n > 0) {
      parts.push_back(DrawPartOfKind(kind));
      --n;
    } else if (!MayStayEmpty(kind)) {
      parts.push_back(GetBaseAnimalMixClass(kind));
    }
  }
  return parts;
}

void EnemyBodyPartController::ShowBodyPart(int rarityDif) {
  currentBodyPart = ValidateBodyPartToAssign(rarityDif);
  for (const auto& part : currentBodyPart) {
    const auto model = std::find_if(bodyParts.begin(), bodyParts.end(), [&part](const auto& candidate) {
      return candidate.Matches(part.Animal, part.BodyPart);
    });
    if (model == bodyParts.end() || !model->bodyPartObj) {
      throw std::runtime_error("The bot has no model of " + part.Animal + " " + part.BodyPart);
    }
    // The renderer is looked up while the head model is still hidden, hence the argument that
    // admits inactive children.
    if (model->bodyPartName == "Head") {
      enemy->HeadRendererHelper()->currentHeadRender =
          model->bodyPartObj->GetComponentInChildren<engine::Renderer>(true);
    }
    model->bodyPartObj->SetActive(true);
  }
}

void EnemyBodyPartController::RemapReferences(const engine::ReferenceMap& map) {
  for (auto& part : bodyParts) map.Remap(part.bodyPartObj);
  map.Remap(enemy);
}

}  // namespace Gameplay::Enemy::Body
