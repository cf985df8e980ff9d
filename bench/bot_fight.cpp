/*
 * Builds a repeatable bot fight for the benchmarks and reads results from it. The constructor
 * clears the game's shared singletons, loads tables, profile, screens and floor in turn, then runs
 * the start-up frames. After that the caller spawns bots, sends the start signal and steps the
 * runtime itself; the totals are read from the bots' status and positions.
 */
#include "bench/bot_fight.h"

#include <sys/resource.h>

#include <cmath>

#include "engine/core/log.h"
#include "game/core/observer.h"
#include "game/core/random_util.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "tests/support/practice/practice_stage.h"

namespace bench {

namespace {

using Gameplay::Character::Enemy::Enemy;

// Enough frames for the audio manager to load every sound.
constexpr int kStartUpFrames = 20;

// Runs at both ends of a fight, so the singletons of one fight do not reach the next.
void ResetGameState() {
  // The game's own generators draw their seeds from the engine generator, fresh for each fight.
  Utils::RandomUtil::random() = engine::SystemRandom();
  Utils::RandomUtil::rd() = engine::SystemRandom();
  Data::CacheInGame::SetInstance(nullptr);
  Data::UserLocalData::SetInstance(nullptr);
  Utils::Pattern::Observer::SetInstance(nullptr);
}

}  // namespace

// Members are built in declaration order, so `random_` is in place before the body draws seeds in
// ResetGameState.
BotFight::BotFight(float floorSize)
    : phone_(platform::DeviceInfo::Android(26)), runtime_(engine::Runtime::Options{kFrame, 0.02}), floorSize_(floorSize) {
  engine::Log::SetEnabled(false);
  ResetGameState();
  practice::LoadFighterTables();
  practice::PrepareProfile();
  screens_ = practice::BuildScreens();
  practice::BuildNavigationStage(floorSize);
  runtime_.RunFrames(kStartUpFrames);
}

// The body runs before any member is destroyed, so the bots are let go while the runtime still
// exists.
BotFight::~BotFight() {
  bots_.clear();
  ResetGameState();
}

engine::Ref<Enemy> BotFight::Spawn(const glm::vec3& position) {
  // The index is the count before the push: the first bot gets 0.
  bots_.push_back(practice::SpawnTemplateBot(position, static_cast<int>(bots_.size())));
  runtime_.Step();
  return bots_.back();
}

void BotFight::SpawnGrid(int count) {
  // The smallest square grid that fits: 16 bots on a floor of 40 give side 4, spacing 9 and
  // coordinates -13.5, -4.5, 4.5 and 13.5.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  const float spacing = (floorSize_ - 4.0f) / static_cast<float>(side);
  const float first = -0.5f * spacing * static_cast<float>(side - 1);
  for (int i = 0; i < count; ++i) {
    Spawn({first + static_cast<float>(i % side) * spacing, 0.0f, first + static_cast<float>(i / side) * spacing});
  }
}

void BotFight::StartFight() { Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::StartFightSignal); }

double BotFight::Fingerprint() const {
  double sum = 0.0;
  for (const auto& bot : bots_) {
    if (!bot) continue;
    const glm::vec3 at = bot->transform().position();
    // Weighting z double tells apart two places with x and z swapped: 10 health lost at x 1, z 3
    // adds 17, at x 3, z 1 adds 15.
    sum += static_cast<double>(bot->characterStatus->MinusHealth) + at.x + 2.0 * at.z;
  }
  return sum;
}

int BotFight::Alive() const {
  int alive = 0;
  for (const auto& bot : bots_) {
    const auto& status = *bot->characterStatus;
    alive += status.MinusHealth < status.Health ? 1 : 0;
  }
  return alive;
}

// Area grows with the square of the side, hence the root: 64 bots get a side of 80.
float FloorForDensityOf16On40(int bots) { return 40.0f * std::sqrt(static_cast<float>(bots) / 16.0f); }

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
