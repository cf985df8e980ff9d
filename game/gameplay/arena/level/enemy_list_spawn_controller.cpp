/*
 * Runs a fight's set-up, its victory and the player's revival, driven by observer signals. The
 * start signal launches SpawnSequence, which resets the fight state shared through CacheInGame,
 * places the player and the bots over several frames and opens the health bars. Enemy deaths are
 * counted against the size of CharacterBaseInFightList; when the count reaches it, the fight is
 * marked as stopped and the victory screen follows after a delay. RevivePlayer clears that mark
 * and brings the player back.
 */
#include "game/gameplay/arena/level/enemy_list_spawn_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/arena/level/spawn_enemy_point.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/in_game_level_bar.h"
#include "game/ui/fight/ui_health_bar_container_screen.h"

namespace Gameplay::Level {

namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using Utils::Pattern::Observer;

const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

// Sent after the player's first spawn and again on revival. The payload travels in a std::any, so
// a listener has to cast it to Signals::AssignPlayerSignal.
void AssignPlayer(const engine::Ref<Character::Player::Player>& player) {
  Observer::Instance().Notify(ConstSignalName::AssignPlayerSignal, std::any(Signals::AssignPlayerSignal{player}));
}

}  // namespace

// Gives one entry per bot, in spawning order: 1 for stronger, 0 for equal, -1 for weaker. Counts
// of 1, 2 and 1 give 1, 0, 0, -1. When spawn points run out, the end of the list is cut, so weaker
// bots are the first to be missing. Negative counts become 0, since the cast to an unsigned size
// would turn them into huge ones.
std::vector<int> EnemyListSpawnController::RarityOrder() const {
  std::vector<int> order;
  order.insert(order.end(), static_cast<std::size_t>(std::max(0, strongerEnemy)), 1);
  order.insert(order.end(), static_cast<std::size_t>(std::max(0, equalEnemy)), 0);
  order.insert(order.end(), static_cast<std::size_t>(std::max(0, weakerEnemy)), -1);
  return order;
}

// A handler added here needs its matching removal in OnDestroy, with the same object and method.
void EnemyListSpawnController::Start() {
  auto& hub = Observer::Instance();
  hub.AddObserver(ConstSignalName::StartSpawnPlayerAndEnemySignal,
                  {this, &EnemyListSpawnController::AssignEnemyBodyPartAndWeapon});
  hub.AddObserver(ConstSignalName::EnemyDeadSignal, {this, &EnemyListSpawnController::CheckIfAllEnemyDead});
  hub.AddObserver(ConstSignalName::RevivePlayerSignal, {this, &EnemyListSpawnController::RevivePlayer});
}

// The handlers are bound to this object, so they must leave the hub before it goes. The UI manager
// may be gone already, hence the check before the bars are closed.
void EnemyListSpawnController::OnDestroy() {
  Data::CacheInGame::Instance().PlayerUseBazooka = false;
  auto& hub = Observer::Instance();
  hub.RemoveObserver(ConstSignalName::StartSpawnPlayerAndEnemySignal,
                     {this, &EnemyListSpawnController::AssignEnemyBodyPartAndWeapon});
  hub.RemoveObserver(ConstSignalName::EnemyDeadSignal, {this, &EnemyListSpawnController::CheckIfAllEnemyDead});
  hub.RemoveObserver(ConstSignalName::RevivePlayerSignal, {this, &EnemyListSpawnController::RevivePlayer});
  auto ui = Manager::UIManager::Instance();
  if (ui && ui->GetUIByName(ConstUiName::UIHealthBarContainerScreen)) ui->CloseUI(ConstUiName::UIHealthBarContainerScreen);
}

void EnemyListSpawnController::AssignEnemyBodyPartAndWeapon(const std::any& /*data*/) { StartCoroutine(SpawnSequence()); }

engine::Routine EnemyListSpawnController::SpawnSequence() {
  auto& cache = Data::CacheInGame::Instance();
  cache.PlayerUseBazooka = false;
  cache.FightHasStop = false;
  deadEnemyCount = 0;
  // Emptied before the first bot comes, since SpawnEnemy appends to it and CheckIfAllEnemyDead
  // uses its size as the number of deaths that wins the fight. Entries left from an earlier fight
  // would put victory out of reach.
  cache.CharacterBaseInFightList.clear();

  const auto playerPoint = RandomSpawnInCurrentSpawnEnemyPointOfLevel();
  // Without a place for the player the whole set-up stops: no bots, no health bars.
  if (!playerPoint) {
    engine::Log::Warning("No spawn point for the player's fighter");
    co_return;
  }
  auto player = engine::Instantiate(playerPrefab, *playerPoint, kNoRotation)->GetComponent<Character::Player::Player>();
  auto& status = *player->characterStatus;
  status.CharName = Data::UserLocalData::Instance().PlayerName;
  status.UpdatePlayerStatusOnStart();
  status.charId = CommonData::MiscParam::PlayerStatusCharId;
  status.RefreshHealthBar();

  // The player exists for a frame before being announced, and listeners have another frame before
  // the first bot appears.
  co_await engine::WaitForEndOfFrame();
  AssignPlayer(player);
  co_await engine::WaitForEndOfFrame();

  const auto order = RarityOrder();
  for (std::size_t placed = 0; placed < order.size(); ++placed) {
    if (!SpawnEnemy(order[placed])) {
      // The set-up finishes on the bots placed, so the bars and the fight still come.
      engine::Log::Warning("The map's spawn points run out after " + std::to_string(placed) + " of " +
                           std::to_string(order.size()) + " bots");
      break;
    }
    co_await engine::WaitForEndOfFrame();
  }

  auto ui = Manager::UIManager::Instance();
  if (!ui) co_return;
  // The bars are assigned after the loop, when the list holds the bots that were placed, and
  // before the screen opens.
  if (auto screen = ui->GetUI<::UI::HealthBar::UIHealthBarContainerScreen>(ConstUiName::UIHealthBarContainerScreen)) {
    screen->AssignCharacterHealthBars(cache.CharacterBaseInFightList);
  }
  ui->OpenUI(ConstUiName::UIHealthBarContainerScreen);
}

// Returns nothing when no level has set its spawn points; otherwise passes on what
// GetNextSpawnPoint gives, which may be nothing too.
std::optional<glm::vec3> EnemyListSpawnController::RandomSpawnInCurrentSpawnEnemyPointOfLevel() {
  const auto& spawnPoints = Data::CacheInGame::Instance().CurrentSpawnEnemyPointOfLevel;
  if (!spawnPoints) return std::nullopt;
  return spawnPoints->GetNextSpawnPoint();
}

// Places one bot whose body parts and sword follow rarityDif. Without a spawn point it returns
// false before creating or counting anything, so the caller can stop cleanly.
bool EnemyListSpawnController::SpawnEnemy(int rarityDif) {
  const auto point = RandomSpawnInCurrentSpawnEnemyPointOfLevel();
  if (!point) return false;
  auto bot = engine::Instantiate(enemyPrefab, *point, kNoRotation)->GetComponent<Character::Enemy::Enemy>();
  bot->enemyBodyPartController->ShowBodyPart(rarityDif);
  bot->enemyWeaponEquipController->ShowSword(rarityDif);

  auto& cache = Data::CacheInGame::Instance();
  auto& status = *bot->characterStatus;
  // One index serves as the bot's id and as its position in the name list. The list must hold a
  // name at that position, because at() throws beyond the end.
  status.charId = nameIndexCount;
  status.CharName = cache.FakeNameInGameList.at(static_cast<std::size_t>(nameIndexCount));
  ++nameIndexCount;
  status.RandomEnemyStatus(bot);
  status.RefreshHealthBar();
  cache.CharacterBaseInFightList.push_back(bot);
  return true;
}

void EnemyListSpawnController::CheckIfAllEnemyDead(const std::any& /*data*/) {
  ++deadEnemyCount;
  auto& cache = Data::CacheInGame::Instance();
  // With 4 bots listed, the third death returns here and the fourth goes on. Later deaths would
  // pass the count test as well, so FightHasStop keeps the end from being announced twice.
  if (deadEnemyCount < static_cast<int>(cache.CharacterBaseInFightList.size()) || cache.FightHasStop) return;
  // Set before the notification, so a death reported by a listener during it already returns
  // above.
  cache.FightHasStop = true;
  Observer::Instance().Notify(ConstSignalName::EndFightSignal);
  WaitToShowVictory();
}

void EnemyListSpawnController::WaitToShowVictory() { ShowVictoryLater().Forget(); }

engine::Task<> EnemyListSpawnController::ShowVictoryLater() {
  co_await engine::Async::Delay(VictoryDelayMs);
  // The manager is looked up after the delay, because it may have gone while the task waited.
  if (auto ui = Manager::UIManager::Instance()) ui->OpenUI(ConstUiName::VictoryScreen, ConstUiName::InFightScreen);
}

void EnemyListSpawnController::RevivePlayer(const std::any& /*data*/) {
  // Lets enemy deaths win the fight again. deadEnemyCount stays as it is, so bots killed before
  // the revival still count.
  Data::CacheInGame::Instance().FightHasStop = false;
  auto player = Character::Player::Player::Instance();
  if (!player) return;
  player->owner().SetActive(true);
  player->ToggleAllProperties(true);
  player->characterStatus->MinusHealth = 0;
  player->characterStatus->HealByItem(0);
  if (auto ui = Manager::UIManager::Instance()) {
    if (auto hud = ui->GetUI<::UI::Screen::InFight::InFightScreen>(ConstUiName::InFightScreen)) {
      hud->inGameLevelBar->OnUpdateLevelInGameBarSignal();
    }
  }
  // The same signal as after the first spawn, so listeners take up the revived player the same
  // way.
  AssignPlayer(player);
  // Sent last, so the countdown goes on when the player is active and assigned again.
  Observer::Instance().Notify(ConstSignalName::ContinueCountDownOnReviveSignal);
}

}  // namespace Gameplay::Level
