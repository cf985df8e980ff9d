/*
 * Puts item places on or away from fighters and steps the fight to check who takes an item, what
 * it does, how long it lasts and when the place refills. A shared helper places an item on a
 * fighter, waits for the touch and removes the place; the timed tests then run the clock to either
 * side of an effect's seven seconds. Results are read from the fighter's status, its visual
 * effects and the components under its object, and an error logged on the way fails the test at
 * tear-down.
 */
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/items/double_damage_item.h"
#include "game/gameplay/arena/items/health_item.h"
#include "game/gameplay/arena/items/item_templates.h"
#include "game/gameplay/arena/items/shield_item.h"
#include "game/gameplay/arena/items/spawn_item_place.h"
#include "game/gameplay/arena/items/speed_up_item.h"
#include "tests/game/gameplay/character/fight_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::Player::CharacterStatus;
using Gameplay::Item::ItemInFight;
using Gameplay::Item::ItemTemplates;
using Gameplay::Item::SpawnItemPlace;

// No fighter stands here, so an item shown at this spot is left alone.
const glm::vec3 kAway{0.0f, 0.0f, 10.0f};

class PowerUpItemsTest : public fight_fixture::FightFixture {
 protected:
  static constexpr int kFramesPerSecond = 60;

  // A place at `at` showing `item`; a fighter standing there takes it once it shows.
  static Ref<SpawnItemPlace> PlaceAt(const glm::vec3& at, const engine::Prefab& item) {
    auto place = GameObject::Create("ItemPlace")->AddComponent<SpawnItemPlace>();
    place->transform().set_position(at);
    place->items = {item};
    return place;
  }
  // Places `item` on the fighter and runs until it is taken.
  void Take(const fight_fixture::Fighter& fighter, const engine::Prefab& item) {
    // The item shows on the second frame and is touched soon after, so four frames are enough. The
    // place is then destroyed because it would refill after 15 seconds and hand the fighter a
    // second item. A failed assertion only leaves this helper; the calling test runs on.
    auto place = PlaceAt(fighter.object->transform().position(), item);
    runtime.RunFrames(4);
    ASSERT_EQ(place->transform().childCount(), 0) << "not taken";
    engine::Destroy(place->gameObject());
    runtime.Step();
  }
  // Any fraction of a frame is dropped. Take itself uses five frames, so an effect is already a
  // little under way when the seconds counted here begin.
  void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(seconds * kFramesPerSecond)); }
  float MoveSpeed() const { return locomotion->MoveSpeed; }
  void TearDown() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  testing_support::LogCapture log;
  static bool SpeedUpShown(const fight_fixture::Fighter& fighter) { return fighter.vfx->speedUpVfx[0]->activeSelf(); }
};

TEST_F(PowerUpItemsTest, APlaceShowsItsFirstItemOnTheFrameAfterItStarts) {
  auto place = PlaceAt(kAway, ItemTemplates::Health());
  runtime.Step();
  EXPECT_EQ(place->transform().childCount(), 0);
  runtime.Step();
  ASSERT_EQ(place->transform().childCount(), 1);
  auto item = place->transform().GetChild(0);
  EXPECT_NEAR(glm::distance(item->localPosition(), SpawnItemPlace::ItemLocalPosition), 0.0f, 1e-6f);
  EXPECT_EQ(item->owner().GetComponent<ItemInFight>()->spawnItemPlace.get(), place.get());
  // 20 seconds exceed the 15-second refill, so a place that refilled while still full would show
  // two items.
  runtime.RunFrames(kFramesPerSecond * 20);
  EXPECT_EQ(place->transform().childCount(), 1);
}

TEST_F(PowerUpItemsTest, ATakenItemComesBackFifteenSecondsLaterAndOnlyOneFighterTakesIt) {
  // Two bots on one spot enter the item on the same step.
  auto twin = MakeBot("Bot2", bots[0].object->transform().position());
  // Both have lost 50 and an item heals up to 100, so one taker leaves a sum of 50; two would
  // leave 0 and none 100.
  bots[0].status->MinusHealth = 50;
  twin.status->MinusHealth = 50;
  auto place = PlaceAt(bots[0].object->transform().position(), ItemTemplates::Health());
  runtime.RunFrames(4);
  EXPECT_EQ(place->transform().childCount(), 0);
  EXPECT_EQ(bots[0].status->MinusHealth + twin.status->MinusHealth, 50);
  const double takenAt = runtime.time().time;
  // Moved away, so the next item stays.
  place->transform().set_position(kAway);
  while (place->transform().childCount() == 0 && runtime.time().time < takenAt + 20.0) runtime.Step();
  // The loop above gives up after 20 seconds, so a place that never refills fails here instead of
  // running forever.
  EXPECT_NEAR(runtime.time().time - takenAt, 15.0, 2.0 / kFramesPerSecond);
  runtime.RunFrames(kFramesPerSecond * 20);
  EXPECT_EQ(place->transform().childCount(), 1);
}

TEST_F(PowerUpItemsTest, ATemplateWithoutAnItemIsReported) {
  PlaceAt(kAway, engine::Prefab("Rock", [](const Ref<engine::Transform>& parent) {
            return GameObject::Create("Rock", parent);
          }));
  runtime.RunFrames(2);
  EXPECT_EQ(log.Count("No ItemInFight on the item Rock"), 1);
  // The report was expected, so it is removed before tear-down looks for errors.
  log.Clear();
}

TEST_F(PowerUpItemsTest, AFighterOffTheCharacterLayerTakesNothing) {
  bots[0].object->set_layer("Default");
  auto place = PlaceAt(bots[0].object->transform().position(), ItemTemplates::Health());
  runtime.RunFrames(4);
  EXPECT_EQ(place->transform().childCount(), 1);
}

TEST_F(PowerUpItemsTest, HealthHealsAHundredNeverAboveTheMaximum) {
  struct Case {
    int lost;
    int lostAfter;
  };
  // A maximum of 300 leaves room for a loss of 250. MinusHealth counts what is lost, so 250 - 100
  // = 150, while 60 - 100 stops at 0.
  player.status->Health = 300;
  for (const Case& c : {Case{250, 150}, Case{60, 0}}) {
    player.status->MinusHealth = c.lost;
    Take(player, ItemTemplates::Health());
    EXPECT_EQ(player.status->MinusHealth, c.lostAfter) << c.lost;
    EXPECT_TRUE(player.vfx->healingVfx->activeSelf());
  }
}

TEST_F(PowerUpItemsTest, ThePlayersSpeedUpLastsSevenSeconds) {
  const float plain = CharacterStatus::MoveSpeedFor(player.status->Speed, player.status->Scale);
  ASSERT_FLOAT_EQ(MoveSpeed(), plain);
  Take(player, ItemTemplates::SpeedUp());
  EXPECT_FLOAT_EQ(MoveSpeed(), CharacterStatus::MoveSpeedFor(1.5f * player.status->Speed, player.status->Scale));
  EXPECT_TRUE(SpeedUpShown(player));
  // 6.8 and then 0.3 more seconds put the checks on either side of the seven-second end.
  RunSeconds(6.8);
  EXPECT_TRUE(SpeedUpShown(player));
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(MoveSpeed(), plain);
  EXPECT_FALSE(SpeedUpShown(player));
  EXPECT_FALSE(player.object->GetComponentInChildren<Gameplay::Item::SpeedUp::SpeedUpEffect>());
}

TEST_F(PowerUpItemsTest, ALevelUpDuringASpeedUpGoesBackToThePlainSpeedAndKeepsTheEffects) {
  Take(player, ItemTemplates::SpeedUp());
  // Ten experience raise the scale to 1.1, and the speed is worked out again from the plain Speed,
  // which drops the 1.5 factor while the effects keep showing. Their end must then leave the speed
  // of the new scale, not the one from before the level-up.
  player.level->PlusExp(10);
  runtime.RunFrames(3);
  ASSERT_FLOAT_EQ(player.status->Scale, 1.1f);
  EXPECT_FLOAT_EQ(MoveSpeed(), CharacterStatus::MoveSpeedFor(player.status->Speed, 1.1f));
  EXPECT_TRUE(SpeedUpShown(player));
  RunSeconds(7.0);
  EXPECT_FALSE(SpeedUpShown(player));
  EXPECT_FLOAT_EQ(MoveSpeed(), CharacterStatus::MoveSpeedFor(player.status->Speed, 1.1f));
}

TEST_F(PowerUpItemsTest, ABotsSpeedUpOnlyShowsItsEffects) {
  const float plain = MoveSpeed();
  Take(bots[0], ItemTemplates::SpeedUp());
  EXPECT_TRUE(SpeedUpShown(bots[0]));
  EXPECT_FALSE(SpeedUpShown(player));
  // The speed read here is the player's, which a bot's item must leave alone.
  EXPECT_FLOAT_EQ(MoveSpeed(), plain);
  RunSeconds(7.1);
  EXPECT_FALSE(SpeedUpShown(bots[0]));
}

TEST_F(PowerUpItemsTest, ASecondSpeedUpStartsTheTimeAgainOnTheOneRunning) {
  const float plain = MoveSpeed();
  Take(player, ItemTemplates::SpeedUp());
  const float fast = MoveSpeed();
  RunSeconds(3.0);
  Take(player, ItemTemplates::SpeedUp());
  EXPECT_EQ(player.object->GetComponentsInChildren<Gameplay::Item::SpeedUp::SpeedUpEffect>().size(), 1u);
  // This reaches about 9.5 seconds after the first item, past its own end, so only a restarted
  // timer still gives the fast speed. Another 0.7 makes about 7.2 seconds from the second item.
  RunSeconds(6.5);
  EXPECT_FLOAT_EQ(MoveSpeed(), fast);
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(MoveSpeed(), plain);
  EXPECT_FALSE(SpeedUpShown(player));
}

TEST_F(PowerUpItemsTest, ASecondDoubleDamageKeepsTheFirstBaseAndEndsAtTheBase) {
  bots[0].status->Damage = 35;
  Take(bots[0], ItemTemplates::DoubleDamage());
  RunSeconds(2.0);
  Take(bots[0], ItemTemplates::DoubleDamage());
  // Still 2 * 35 = 70, not 2 * 70 = 140. Had the second item taken 70 as its base, the damage
  // would stay at 70 after the end.
  EXPECT_EQ(bots[0].status->Damage, 70);
  RunSeconds(7.2);
  EXPECT_EQ(bots[0].status->Damage, 35);
  EXPECT_EQ(bots[0].status->GetBazookaDamage(), 20);
}

TEST_F(PowerUpItemsTest, EffectsEndWhenTheirFighterLeavesTheFight) {
  const float plain = MoveSpeed();
  const int damage = player.status->Damage;
  Take(player, ItemTemplates::SpeedUp());
  Take(player, ItemTemplates::DoubleDamage());
  player.object->SetActive(false);  // the player's death
  runtime.Step();
  player.object->SetActive(true);  // the revive
  // One second is far short of seven, so it is the deactivation that ended the effects and not
  // their timer.
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(MoveSpeed(), plain);
  EXPECT_EQ(player.status->Damage, damage);
  EXPECT_FALSE(SpeedUpShown(player));
  EXPECT_FALSE(player.vfx->doubleDamageVfx->activeSelf());
}

TEST_F(PowerUpItemsTest, DoubleDamageDoublesSwordAndBazookaForSevenSeconds) {
  bots[0].status->Damage = 35;
  Take(bots[0], ItemTemplates::DoubleDamage());
  EXPECT_EQ(bots[0].status->Damage, 70);
  EXPECT_EQ(bots[0].status->GetBazookaDamage(), 40);
  EXPECT_TRUE(bots[0].vfx->doubleDamageVfx->activeSelf());
  RunSeconds(7.1);
  EXPECT_EQ(bots[0].status->Damage, 35);
  EXPECT_EQ(bots[0].status->GetBazookaDamage(), 20);
  EXPECT_FALSE(bots[0].vfx->doubleDamageVfx->activeSelf());
}

TEST_F(PowerUpItemsTest, AShieldAbsorbsOneHitOfAnyDamage) {
  Take(bots[0], ItemTemplates::Shield());
  const auto shield = bots[0].status->shieldOnCharacter;
  ASSERT_TRUE(shield);
  EXPECT_EQ(shield->transform().parent().get(), &bots[0].object->transform());
  EXPECT_NEAR(glm::length(shield->transform().localPosition()), 0.0f, 1e-6f);
  EXPECT_TRUE(shield->owner().activeSelf());
  // False comes back both for the absorbed 1000 and for the 30 that gets through later, so
  // MinusHealth is what tells them apart.
  EXPECT_FALSE(bots[0].status->MinusHealthByWeaponHit(1000, false));
  EXPECT_EQ(bots[0].status->MinusHealth, 0);
  runtime.Step();
  EXPECT_FALSE(shield);
  EXPECT_FALSE(bots[0].status->MinusHealthByWeaponHit(30, false));
  EXPECT_EQ(bots[0].status->MinusHealth, 30);
}

// No step runs between the hits, so the used shield must stop guarding at once, not a frame later:
// 40 is absorbed and 25 counts.
TEST_F(PowerUpItemsTest, AShieldTakesOnlyTheFirstOfTwoHitsInOneFrame) {
  Take(bots[0], ItemTemplates::Shield());
  EXPECT_FALSE(bots[0].status->MinusHealthByWeaponHit(40, false));
  EXPECT_FALSE(bots[0].status->MinusHealthByWeaponHit(25, false));
  EXPECT_EQ(bots[0].status->MinusHealth, 25);
}

TEST_F(PowerUpItemsTest, ASecondShieldLeavesTheFighterWithOne) {
  Take(bots[0], ItemTemplates::Shield());
  const auto first = bots[0].status->shieldOnCharacter;
  Take(bots[0], ItemTemplates::Shield());
  // The shield already worn is the one that stays; the second item neither replaces it nor adds
  // another.
  EXPECT_EQ(bots[0].status->shieldOnCharacter.get(), first.get());
  EXPECT_EQ(bots[0].object->GetComponentsInChildren<Gameplay::Item::Shield::ShieldOnCharacter>().size(), 1u);
}

TEST_F(PowerUpItemsTest, ABotsEffectsGoWithTheBot) {
  Take(bots[0], ItemTemplates::SpeedUp());
  Take(bots[0], ItemTemplates::DoubleDamage());
  auto speedUp = bots[0].object->GetComponentInChildren<Gameplay::Item::SpeedUp::SpeedUpEffect>();
  auto doubleDamage = bots[0].object->GetComponentInChildren<Gameplay::Item::DoubleDamage::DoubleDamageEffect>();
  ASSERT_TRUE(speedUp);
  ASSERT_TRUE(doubleDamage);
  engine::Destroy(bots[0].object);
  runtime.Step();
  EXPECT_FALSE(speedUp);
  EXPECT_FALSE(doubleDamage);
  // Runs past the seven seconds, so anything still ticking for the destroyed bot has time to log
  // an error before tear-down checks.
  RunSeconds(7.5);
}

}  // namespace
