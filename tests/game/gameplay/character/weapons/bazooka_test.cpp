/*
 * Checks the bazooka that the player holds after a revive: its firing interval, the reach of a
 * shot, and what a blast does to bots, shields, the kill count and experience. The fixture plays
 * the way there, from loading a fight through the player's death to accepting the revive, so each
 * test starts with the weapon in hand. Tests of firing go through the attack press, while tests of
 * the blast place a projectile by hand and call DealDamage() directly. The flag canDealDamage
 * marks a projectile that has yet to explode.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/items/item_templates.h"
#include "game/gameplay/arena/items/shield_item.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_attack.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_projectile.h"
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/kill_count_txt.h"
#include "game/ui/fight/revive/revive_screen.h"
#include "game/ui/fight/start_fight_prepare_screen.h"
#include "game/ui/fight/status_txt_container.h"
#include "tests/game/gameplay/arena/level/fight_scene_fixture.h"

namespace {

using Gameplay::Character::Player::Weapon::Bazooka::BazookaAttack;
using Gameplay::Character::Player::Weapon::Bazooka::BazookaProjectile;

// A fight on the first shipped map whose player has died and been revived with the bazooka; the
// bots stand hidden and still.
class BazookaTest : public fight_scene_testing::FightSceneTest {
 protected:
  // The order matters: the bots are switched off before time runs, so that they take no part in
  // the fight, and the weapon is looked up only after the revive has been accepted and a frame has
  // passed. The checks are EXPECT because gtest's ASSERT macros cannot be used in a constructor.
  BazookaTest() {
    EXPECT_TRUE(LoadFight());
    for (const auto& bot : Bots()) bot->owner().SetActive(false);
    RunFor(2.0);  // a shot needs 1.5 s since the last (time 0 counts as one)
    KillPlayer();
    EXPECT_TRUE(RunUntil([this] { return ScreenOpen("ReviveScreen"); }, 200));
    Manager::UIManager::Instance()->GetUI<UI::Screen::Revive::ReviveScreen>("ReviveScreen")->ReviveCallBack();
    runtime.Step();
    bazooka = ThePlayer()->owner().GetComponent<BazookaAttack>();
  }

  int Flying() const {
    int flying = 0;
    for (const auto& projectile : bazooka->bazookaProjectiles) flying += projectile->canDealDamage ? 1 : 0;
    return flying;
  }
  void Press() { ThePlayer()->useWeaponController->Attack(); }

  engine::Ref<BazookaAttack> bazooka;
};

TEST_F(BazookaTest, AfterAReviveAPressLaunchesAShotAndNeverSwitchesTheSwordOn) {
  ASSERT_TRUE(Data::CacheInGame::Instance().PlayerUseBazooka);
  ASSERT_EQ(ThePlayer()->useWeaponController->currentWeapon.get(), ThePlayer()->useWeaponController->bazookaAttack.get());
  const auto hitBox = ThePlayer()->owner().GetComponentInChildren<Gameplay::Character::Player::Weapon::Sword::CharacterDealDamageHitBox>(true);
  ASSERT_TRUE(hitBox);
  Press();
  bool swordOn = false;
  for (int i = 0; i < 60; ++i) {
    runtime.Step();
    // The result is accumulated over the frames, so a hit box that is on for a single frame is
    // caught too.
    swordOn |= hitBox->owner().activeInHierarchy();
  }
  EXPECT_FALSE(swordOn);
  EXPECT_EQ(bazooka->projecTileCount, 1);
}

TEST_F(BazookaTest, PressesOneSecondApartFireOnceAndOneAndAHalfSecondsApartTwice) {
  Press();
  RunFor(1.0);
  Press();
  RunFor(0.4);
  EXPECT_EQ(bazooka->projecTileCount, 1);
  RunFor(0.2);  // 1.6 s after the first accepted shot
  Press();
  RunFor(0.5);
  EXPECT_EQ(bazooka->projecTileCount, 2);
}

TEST_F(BazookaTest, AShotExplodesAfterTwentyUnitsAndItsBlastHurtsOneFighterWithinTwo) {
  auto projectile = bazooka->bazookaProjectiles.front();
  // Detached from its parent, the projectile keeps its own course. It starts 30 units above the
  // player and flies straight up, away from the fighters, so that distance ends the flight and not
  // a hit.
  projectile->transform().SetParent({}, true);
  const glm::vec3 start = ThePlayer()->transform().position() + glm::vec3(0.0f, 30.0f, 0.0f);
  projectile->transform().set_position(start);
  projectile->owner().SetActive(true);
  projectile->FireToDir({0.0f, 1.0f, 0.0f});
  ASSERT_TRUE(RunUntil([&] { return !projectile->canDealDamage; }, 120));
  EXPECT_FALSE(projectile->owner().activeSelf());
  // The flight advances in frame steps, so the end point can miss 20 units by part of a step,
  // hence the tolerance.
  EXPECT_NEAR(glm::distance(projectile->transform().position(), start), 20.0f, 0.6f);

  // A bot 1.5 units from a blast loses 20; a shielded one loses its shield and no health.
  auto bot = Bots()[0];
  bot->owner().SetActive(true);
  for (const bool shielded : {false, true}) {
    SCOPED_TRACE(shielded);
    // Measured from the bot's origin, this offset is about 1.8 units long (the root of 1.5 * 1.5 +
    // 1 * 1), still within the blast's 2.
    const glm::vec3 at = bot->transform().position() + glm::vec3(1.5f, 1.0f, 0.0f);
    if (shielded) {
      auto shield = engine::Instantiate(Gameplay::Item::ItemTemplates::Shield(), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      bot->characterStatus->shieldOnCharacter =
          shield->GetComponent<Gameplay::Item::Shield::ShieldItem>()->shieldOnCharacterObj;
    }
    // The bot keeps its loss from the first pass, so the second pass has to compare against this
    // starting value and not against 0.
    const int lost = bot->characterStatus->MinusHealth;
    projectile->transform().set_position(at);
    // The flag was cleared by the explosion before, so it is set again for each blast made by
    // hand.
    projectile->canDealDamage = true;
    projectile->DealDamage();
    EXPECT_EQ(bot->characterStatus->MinusHealth - lost, shielded ? 0 : 20);
    EXPECT_FALSE(bot->characterStatus->shieldOnCharacter);
    runtime.Step();
  }
}

TEST_F(BazookaTest, ABlastThatKillsABotCountsOnTheHudAndGivesThePlayerTheKillShare) {
  const auto hud = Manager::UIManager::Instance()->GetUI<UI::Screen::InFight::InFightScreen>("InFightScreen");
  const auto texts = Manager::UIManager::Instance()->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
      "StartFightPrepareScreen");
  ASSERT_EQ(hud->killCountTxt->GetKillCount(), 0);
  auto bot = Bots()[0];
  bot->owner().SetActive(true);
  bot->characterStatus->MinusHealth = bot->characterStatus->Health - 20;  // one blast left in it
  // Experience is compared with its value before the blast, so the check does not depend on what
  // the player has already gained.
  const int exp = ThePlayer()->characterLevelController->Exp;

  auto projectile = bazooka->bazookaProjectiles.front();
  projectile->transform().SetParent({}, true);
  projectile->transform().set_position(bot->transform().position() + glm::vec3(1.5f, 1.0f, 0.0f));
  projectile->canDealDamage = true;
  projectile->DealDamage();
  // The dead bot is removed with the frame; the checks below need that to have happened.
  runtime.Step();

  EXPECT_FALSE(bot);
  EXPECT_EQ(hud->killCountTxt->GetKillCount(), 1);
  EXPECT_EQ(hud->killCountTxt->killCountTxt->text(), "KILLED: 1");
  EXPECT_EQ(texts->statusTxtContainer->killCount, 1);  // the first kill of a spree
  EXPECT_EQ(ThePlayer()->characterLevelController->Exp, exp + 3);  // 0.3 of the first gap of 10
}

}  // namespace
