/*
 * Runs a scripted fight as one coroutine that steers the player, swings for both sides and waits
 * between the steps. FightDirector holds the script and passes the fighters to a FightReporter on
 * its own object, which compares their state with the last frame's and logs the differences. The
 * script depends on the screens and the stage, so these are built before the director.
 */
#include "game/gameplay/character/fight_demo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/player_input.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/practice_arena.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/ui/fight/in_fight_screen.h"

namespace Gameplay::Character::Practice {

namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using engine::Ref;
using Utils::Pattern::Observer;

// Flat distance at which either side stops walking and starts to swing.
constexpr float kReach = 1.4f;
constexpr float kBruteSpeed = 2.5f;
// A little longer than the 0.8 s attack clip, so one swing is over before the next begins.
constexpr double kSwingSeconds = 0.9;

void Say(const std::string& text) {
  char at[32];
  std::snprintf(at, sizeof at, "[fight %6.2fs] ", engine::Time::timeAsDouble());
  engine::Log::Info(at + text);
}

bool ReviveScreenOpen() {
  return Manager::UIManager::Instance()->GetUIByName(ConstUiName::ReviveScreen)->owner().activeSelf();
}

int KillCount() {
  return Manager::UIManager::Instance()
      ->GetUI<UI::Screen::InFight::InFightScreen>(ConstUiName::InFightScreen)
      ->killCountTxt->killCount;
}

// Tells what happens to the fighters it watches, each frame before the script goes on: hits,
// heals, levels, growth, deaths.
class FightReporter : public engine::Component {
 public:
  // The present values become the baseline, so only later changes are told. The level is assumed
  // to be 1, so a fighter that starts at another level is reported on the first update.
  void Watch(const Ref<ICharacterBase>& fighter) {
    const auto status = fighter->CharacterStatus();
    fighters_.push_back({fighter, status->CharName, status->MinusHealth, 1, status->Scale, true});
  }

 protected:
  void Update() override {
    for (auto& seen : fighters_) Report(seen);
  }

 private:
  struct Seen {
    Ref<ICharacterBase> fighter;
    std::string name;
    int minusHealth;
    int level;
    float scale;
    bool alive;
  };

  // Compares and then stores, so each change is told once. With 200 health, lost health going from
  // 0 to 40 gives "is hit for 40: 160/200". A hit and a heal within one frame show only as their
  // sum. After a death the entry stays closed, even when the fighter is revived.
  static void Report(Seen& seen) {
    if (!seen.alive) return;
    if (!seen.fighter) {
      Say(seen.name + " is gone");
      seen.alive = false;
      return;
    }
    const auto status = seen.fighter->CharacterStatus();
    if (status->MinusHealth > seen.minusHealth) {
      Say(seen.name + " is hit for " + std::to_string(status->MinusHealth - seen.minusHealth) + ": " +
          std::to_string(status->Health - status->MinusHealth) + "/" + std::to_string(status->Health));
    } else if (status->MinusHealth < seen.minusHealth) {
      Say(seen.name + " heals to " + std::to_string(status->Health - status->MinusHealth) + "/" +
          std::to_string(status->Health));
    }
    seen.minusHealth = status->MinusHealth;
    const int level = seen.fighter->CharacterLevelController()->CurrentLevel();
    if (level != seen.level) {
      Say(seen.name + " reaches level " + std::to_string(level) + " with " +
          std::to_string(seen.fighter->CharacterLevelController()->Exp) + " experience");
    }
    seen.level = level;
    if (status->Scale != seen.scale) Say(seen.name + " grows to scale " + std::to_string(status->Scale).substr(0, 4));
    seen.scale = status->Scale;
    // Checked last, so the killing blow is reported before the death.
    if (status->MinusHealth == status->Health) {
      Say(seen.name + " dies");
      seen.alive = false;
    }
  }

  std::vector<Seen> fighters_;
};

// Plays both sides of the fight.
class FightDirector : public engine::Component {
 protected:
  void Start() override { StartCoroutine(Script()); }

 private:
  engine::Routine Script();
  engine::Routine PlayerKills(Ref<Enemy::Enemy> bot);
  engine::Routine BruteHunts(Ref<Enemy::Enemy> brute);

  // The player's stick toward a point, in the frame of the camera (which looks down +z).
  void Steer(const glm::vec3& toward) {
    // Height is dropped so that a slope does not shorten the stick's push. From (0, 0, -4) toward
    // (0, 0, 1) the direction is +z, which is stick (0, 1). The stick keeps this value until the
    // next Steer or StopSteering.
    const glm::vec3 flat = toward - player_->transform().position();
    const glm::vec3 direction = engine::math::Normalized({flat.x, 0.0f, flat.z});
    player_->thirdPersonController->input->set_move({direction.x, direction.z});
  }
  void StopSteering() { player_->thirdPersonController->input->set_move({0.0f, 0.0f}); }
  static float Distance(const Ref<engine::Transform>& a, const Ref<engine::Transform>& b) {
    const glm::vec3 d = a->position() - b->position();
    return glm::length(glm::vec3(d.x, 0.0f, d.z));
  }

  Ref<Player::Player> player_;
  Ref<FightReporter> reporter_;
};

engine::Routine FightDirector::Script() {
  auto& cache = Data::CacheInGame::Instance();
  // The cache is shared and this script ends with both flags set, so a second run has to clear
  // them first.
  cache.FightHasStop = false;
  cache.PlayerUseBazooka = false;
  player_ = SpawnPlayer({0.0f, 0.0f, -4.0f});
  auto sparrow = SpawnSparringBot({.position = {0.0f, 0.0f, 1.0f}, .charId = 0, .name = "Sparrow", .health = 200, .damage = 5});
  auto brute = SpawnSparringBot({.position = {6.0f, 0.0f, 6.0f}, .charId = 1, .name = "Brute", .health = 5000, .damage = 45});
  reporter_ = owner().AddComponent<FightReporter>();
  reporter_->Watch(player_);
  reporter_->Watch(sparrow);
  reporter_->Watch(brute);
  // This reference is used across all the waits below, so the player's object must survive its
  // death; it is only deactivated and is switched on again for the revive.
  const auto& status = *player_->characterStatus;
  Say(status.CharName + " enters with " + std::to_string(status.Health) + " health, " + std::to_string(status.Damage) +
      " damage, move speed " + std::to_string(player_->thirdPersonController->MoveSpeed).substr(0, 4));

  co_await engine::WaitForSeconds(0.5);
  Say("GO");
  Observer::Instance().Notify(ConstSignalName::StartFightSignal);

  co_await PlayerKills(sparrow);
  Say("kills on the HUD: " + std::to_string(KillCount()));
  for (int crystal = 0; crystal < 4; ++crystal) {
    Say(status.CharName + " picks up a crystal");
    player_->characterLevelController->PlusExp(CommonData::MiscParam::CrystalExp);
    // The reporter compares once a frame, so the pause lets each crystal's effect show by itself;
    // taken together, several levels would appear as one line.
    co_await engine::WaitForSeconds(0.3);
  }
  co_await BruteHunts(brute);

  Say(status.CharName + " waits for the revive offer");
  co_await engine::WaitUntil(ReviveScreenOpen);
  Say("the revive screen opens");
  // Set before the player is reactivated, so that whatever runs on activation already sees the
  // bazooka choice.
  cache.PlayerUseBazooka = true;
  Manager::UIManager::Instance()->OpenUI(ConstUiName::InFightScreen, ConstUiName::ReviveScreen);
  cache.FightHasStop = false;
  player_->owner().SetActive(true);
  player_->ToggleAllProperties(true);
  player_->characterStatus->CharacterReviveHealth();
  Say(status.CharName + " is revived with " + std::to_string(status.Health - status.MinusHealth) + "/" +
      std::to_string(status.Health) + " health at level " +
      std::to_string(player_->characterLevelController->CurrentLevel()) + " and fights on with the bazooka");
  co_await engine::WaitForSeconds(0.5);
  // The flag goes first, so listeners to the signal find the fight already stopped.
  cache.FightHasStop = true;
  Observer::Instance().Notify(ConstSignalName::EndFightSignal);
  Say("the fight ends");
}

// Ends when the bot's reference turns empty or after 20 s. Out of reach it steers anew each frame;
// within reach it stops, swings and waits out the swing. Both paths wait, so the loop never holds
// up a frame.
engine::Routine FightDirector::PlayerKills(Ref<Enemy::Enemy> bot) {
  const double giveUp = engine::Time::timeAsDouble() + 20.0;
  while (bot && engine::Time::timeAsDouble() < giveUp) {
    if (Distance(player_->GetCurrentTransform(), bot->GetCurrentTransform()) > kReach) {
      Steer(bot->transform().position());
      co_await engine::NextFrame();
      continue;
    }
    StopSteering();
    player_->useWeaponController->Attack();
    co_await engine::WaitForSeconds(kSwingSeconds);
  }
  // The time limit can run out while walking, which would leave the stick pushed.
  StopSteering();
}

// Moves the bot's transform directly and ends when the player's object is inactive or after 30 s.
// Swings are spaced by a clock instead of a wait, so the bot goes on turning and following between
// them.
engine::Routine FightDirector::BruteHunts(Ref<Enemy::Enemy> brute) {
  auto weapon = brute->owner().GetComponent<Player::Weapon::Sword::UseWeaponController>();
  const double giveUp = engine::Time::timeAsDouble() + 30.0;
  // Zero lets the first swing come as soon as the player is in reach.
  double nextSwing = 0.0;
  while (player_->owner().activeSelf() && engine::Time::timeAsDouble() < giveUp) {
    auto& body = brute->transform();
    const glm::vec3 toPlayer = player_->transform().position() - body.position();
    const glm::vec3 flat{toPlayer.x, 0.0f, toPlayer.z};
    body.set_rotation(engine::math::LookRotation(flat));
    if (glm::length(flat) > kReach) {
      // At 2.5 units per second a frame of 0.02 s moves it 0.05.
      body.set_position(body.position() + engine::math::Normalized(flat) * (kBruteSpeed * engine::Time::deltaTime()));
    } else if (engine::Time::timeAsDouble() >= nextSwing) {
      weapon->Attack();
      player_->useWeaponController->Attack();  // the player fights back
      nextSwing = engine::Time::timeAsDouble() + kSwingSeconds;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

void RegisterFighterDemoScene(engine::Runtime& runtime, int buildIndex) {
  runtime.RegisterScene(buildIndex, "FighterDemo", [](engine::Scene&) {
    LoadFighterTables();
    PrepareProfile();
    BuildScreens();
    BuildStage();
    engine::GameObject::Create("FightDirector")->AddComponent<FightDirector>();
  });
}

}  // namespace Gameplay::Character::Practice
