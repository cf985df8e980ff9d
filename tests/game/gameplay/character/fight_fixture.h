#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "game/data/blueprint_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/ui/fight/health_bar.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace fight_fixture {

// An upgrade row with the values the status reads.
Blueprint::BlueprintData::CharacterStatusByUpgradeClass UpgradeRow(int level, int hp, int damage,
                                                                  const std::string& speed);

// One fighter's parts as the tests reach them.
struct Fighter {
  engine::Ref<engine::GameObject> object;
  engine::Ref<Gameplay::Character::Player::CharacterStatus> status;
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> level;
  engine::Ref<Gameplay::Character::Vfx::VfxHelper> vfx;
  engine::Ref<UI::HealthBar::HealthBar> healthBar;
};

// A small fight: a floor, a main camera, the practice stage's screens (registry, sounds,
// vibration), the player's fighter from its fight template at the origin and two sparring bots
// from the bot template (held still) at (3, 0, 0) and (-3, 0, 0), "Bot0" and "Bot1". Level rows
// (level, ExpNeed, PlusHP, Scale): (1, 0, 0, 1), (2, 10, 30, 1.1), (3, 25, 40, 1.2),
// (4, 60, 50, 1.3). The player "Hero" builds Health 120, Damage 15, Speed 100. Bots: Health 100,
// Damage 10. Every fighter starts at full health, its status wired as at fight start; no fight
// start signal is sent.
class FightFixture : public ::testing::Test {
 protected:
  using LevelRow = Blueprint::BlueprintData::CharacterSizeByLevelUpClass;
  static std::vector<LevelRow> DefaultLevelRows();

  FightFixture();
  ~FightFixture() override;

  // A further sparring bot, its level track started on the level table of the moment.
  Fighter MakeBot(const std::string& name, const glm::vec3& position);
  engine::Ref<Gameplay::Character::Enemy::Enemy> EnemyOf(const Fighter& bot) const;

  // Plays of a sound effect so far.
  int SoundPlays(const std::string& sfxName) const;
  // The texts of the floating damage or heal numbers now shown.
  std::vector<std::string> ShownDamageTexts() const;
  std::vector<std::string> ShownHealTexts() const;
  // Signals "ScaleCamByLevelUpSignal" received, with their scales.
  const std::vector<float>& camScales() const { return camScales_; }

  engine::Runtime runtime;
  engine::Ref<UI::Screen::InFight::InFightScreen> inFightScreen;
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> prepareScreen;
  Fighter player;
  engine::Ref<Gameplay::Character::Player::Player> playerFighter;
  engine::Ref<Gameplay::Character::Player::ThirdPersonController> locomotion;
  engine::Ref<engine::CharacterController> controller;
  std::vector<Fighter> bots;

 private:
  void BuildArena();
  void BuildPlayer();
  void OnScaleCam(const std::any& data);

  std::vector<engine::Ref<engine::RectTransform>> damageTexts_;
  std::vector<engine::Ref<engine::RectTransform>> healTexts_;
  std::vector<float> camScales_;
};

}  // namespace fight_fixture
