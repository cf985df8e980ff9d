/*
 * Runs the lobby display model through part and weapon changes and checks which models are shown
 * at given moments. Both suites build the fighter from the lobby template over freshly loaded
 * tables and a prepared profile, then read the two controllers that the player holds. Game time
 * moves only when a test steps the runtime, so a delayed swap is checked by stopping short of its
 * wait and then stepping past it. The profile and the tables are shared instances, which is why a
 * test can change what a controller finds there.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "tests/support/practice/practice_data.h"

namespace player_testing {
namespace {

using Data::UserLocalData;
using engine::Ref;
using Gameplay::Player::MixAnimal::BodyPartController;
using Gameplay::Player::Weapon::WeaponEquipController;

// Frame length handed to the runtime; the waits below are lengthened or trimmed by multiples of
// it.
constexpr double kFrame = 1.0 / 60.0;

// A fighter's models with the two controllers that show them, on the player's lobby template,
// from the tables of the assets and a first-run profile with the first sword.
class FighterModelTest : public ::testing::Test {
 protected:
  // No fighter is built here: a test can still alter the profile before BuildFighter, as the one
  // without a sword does.
  FighterModelTest() : runtime(engine::Runtime::Options{kFrame, 0.02}) {
    practice::LoadFighterTables();
    practice::PrepareProfile();
  }

  // The lobby's display model from its template, created and started.
  void BuildFighter() {
    auto player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                      ->GetComponent<Gameplay::Character::Player::Player>();
    parts = player->bodyPartController;
    weapons = player->weaponEquipController;
    runtime.Step();
  }

  // Frames until at least `seconds` of game time have passed.
  void RunFor(double seconds) {
    // The nanosecond taken off the deadline absorbs rounding in the summed frame times; without it
    // a sum landing a hair below the target would cost one more frame.
    const double until = runtime.time().time + seconds - 1e-9;
    while (runtime.time().time < until) runtime.Step();
  }

  engine::Runtime runtime;
  Ref<BodyPartController> parts;
  Ref<WeaponEquipController> weapons;
};

// Scans the loaded table for the pair and returns a reference into it, valid as long as the table
// is not reloaded. An unknown pair throws with its name, so a misspelt test fails there and not on
// an empty row.
const Blueprint::BlueprintData::AnimalMixClass& Row(const std::string& animal, const std::string& kind) {
  for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) {
    if (row.Animal == animal && row.BodyPart == kind) return row;
  }
  throw std::out_of_range(animal + " " + kind);
}

class BodyPartControllerTest : public FighterModelTest {
 protected:
  void SetUp() override { BuildFighter(); }

  // Reads the model's own active flag, not that of its parents. The pair must have a model,
  // because the result is used directly.
  bool Shown(const std::string& animal, const std::string& kind) const {
    return parts->FindModel(animal, kind)->activeSelf();
  }
  int ShownCount() const {
    // Counts over the whole list, so a model left on by mistake is noticed even when a test does
    // not name it.
    int shown = 0;
    for (const auto& part : parts->bodyParts) shown += part.bodyPartObj->activeSelf() ? 1 : 0;
    return shown;
  }
  bool ChangerPlays(const std::string& state) const {
    return parts->lobbyChangeBodyPartController->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // The lobby screens change the profile right after the call.
  void PutOn(const std::string& animal, const std::string& kind) {
    // The controller's immediate work sees a profile that still holds the old part, while anything
    // it does after the wait sees the new one. Swapping the two lines would test a different
    // situation.
    parts->ChangeBodyPart(animal, kind);
    UserLocalData::Instance().EquipBodyPart(Row(animal, kind), glm::vec3(0.0f));
  }
  // Keeps the order of PutOn: the controller first, then the profile.
  void TakeOff(const std::string& kind) {
    parts->HideBodyPart(kind);
    UserLocalData::Instance().UnEquipBodyPart(kind);
  }
  // Just short of the change's wait, then past it.
  void RunToJustBeforeChange() { RunFor(BodyPartController::ChangeSeconds - 2 * kFrame); }
  // Meant to follow RunToJustBeforeChange. With a wait of half a second, 30 frames, the first
  // helper stops at frame 28 and this one at frame 31.
  void RunPastChange() { RunFor(3 * kFrame); }
};

TEST_F(BodyPartControllerTest, StartShowsTheWornPartsOnly) {
  EXPECT_EQ(ShownCount(), 4);
  // The plain parts are filed under the animal name "base". Together with the count of four this
  // rules out a wing or tail at the start.
  for (const char* kind : {"Head", "Arm", "Leg", "Body"}) EXPECT_TRUE(Shown("base", kind)) << kind;
  // Every row of the table has a model, and so has every plain part.
  for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) {
    EXPECT_TRUE(parts->FindModel(row.Animal, row.BodyPart)) << row.Animal << " " << row.BodyPart;
  }
}

// The In state plays while the old model is still shown; after the wait the models swap and the
// Out state plays. Looking on both sides of the wait pins its length to within a few frames.
TEST_F(BodyPartControllerTest, ChangingAWornKindSwapsTheModelsAfterFiveHundredMilliseconds) {
  PutOn("Dog", "Head");
  EXPECT_TRUE(ChangerPlays("Head_In"));

  RunToJustBeforeChange();
  EXPECT_TRUE(Shown("base", "Head"));
  EXPECT_FALSE(Shown("Dog", "Head"));

  RunPastChange();
  EXPECT_FALSE(Shown("base", "Head"));
  EXPECT_TRUE(Shown("Dog", "Head"));
  EXPECT_TRUE(ChangerPlays("Head_Out"));
}

TEST_F(BodyPartControllerTest, PuttingOnTheWornPartPlaysTheChangeAndKeepsItShown) {
  PutOn("Dog", "Arm");
  RunFor(BodyPartController::ChangeSeconds + kFrame);

  // Here the old and the new model are the same object, so hiding the old one after showing the
  // new one would leave the fighter without an arm.
  PutOn("Dog", "Arm");
  EXPECT_TRUE(ChangerPlays("Arm_In"));
  RunFor(BodyPartController::ChangeSeconds + kFrame);
  EXPECT_TRUE(ChangerPlays("Arm_Out"));
  EXPECT_TRUE(Shown("Dog", "Arm"));
}

TEST_F(BodyPartControllerTest, AFirstWingComesOutAtOnceAndTakenOffLeavesNothing) {
  // No wing is worn yet, so there is nothing to take away first: the model is checked without a
  // single frame in between.
  PutOn("Chicken", "Wing");
  EXPECT_TRUE(Shown("Chicken", "Wing"));
  EXPECT_TRUE(parts->wingAnimation->IsPlaying("Wing_Out"));

  TakeOff("Wing");
  EXPECT_TRUE(parts->wingAnimation->IsPlaying("Wing_In"));
  RunToJustBeforeChange();
  EXPECT_TRUE(Shown("Chicken", "Wing"));
  RunPastChange();
  EXPECT_FALSE(Shown("Chicken", "Wing"));
  // Back to the four plain parts, since a wing has no plain model to return to.
  EXPECT_EQ(ShownCount(), 4);
}

TEST_F(BodyPartControllerTest, AWornWingIsSwappedThroughTheWingClips) {
  PutOn("Chicken", "Wing");
  // The first wing is already out at this point, so the second request is a swap and has to go
  // through the wait.
  PutOn("Bat", "Wing");
  EXPECT_TRUE(parts->wingAnimation->IsPlaying("Wing_In"));
  RunToJustBeforeChange();
  EXPECT_TRUE(Shown("Chicken", "Wing"));
  RunPastChange();
  EXPECT_FALSE(Shown("Chicken", "Wing"));
  EXPECT_TRUE(Shown("Bat", "Wing"));
  EXPECT_TRUE(parts->wingAnimation->IsPlaying("Wing_Out"));
}

TEST_F(BodyPartControllerTest, AFirstTailRestoresTheScaleOfItsHanger) {
  auto hanger = parts->tailAnimation->transform().GetChild(0);
  // Whatever hangs under a zero scale is active yet invisible, so the active flag alone would not
  // show that the tail can be seen.
  hanger->set_localScale(glm::vec3(0.0f));
  PutOn("Dog", "Tail");
  EXPECT_EQ(hanger->localScale(), glm::vec3(1.0f));
  EXPECT_TRUE(Shown("Dog", "Tail"));
}

TEST_F(BodyPartControllerTest, TakingOffAnAnimalArmBringsBackThePlainArm) {
  PutOn("Dog", "Arm");
  // Lets the first change finish, so that the removal starts from a settled model.
  RunFor(BodyPartController::ChangeSeconds + kFrame);

  TakeOff("Arm");
  EXPECT_TRUE(ChangerPlays("Arm_In"));
  RunToJustBeforeChange();
  EXPECT_TRUE(Shown("Dog", "Arm"));
  EXPECT_FALSE(Shown("base", "Arm"));
  RunPastChange();
  EXPECT_FALSE(Shown("Dog", "Arm"));
  EXPECT_TRUE(Shown("base", "Arm"));
  EXPECT_TRUE(ChangerPlays("Arm_Out"));
}

TEST_F(BodyPartControllerTest, APartWithoutAModelChangesNothing) {
  // Called directly because PutOn also looks the pair up with Row, which throws for a pair that is
  // not in the table.
  parts->ChangeBodyPart("Unicorn", "Head");
  RunFor(BodyPartController::ChangeSeconds + kFrame);
  EXPECT_TRUE(ChangerPlays("Idle"));
  EXPECT_EQ(ShownCount(), 4);
  EXPECT_TRUE(Shown("base", "Head"));
}

class WeaponEquipControllerTest : public FighterModelTest {
 protected:
  int ShownSwords() const {
    int shown = 0;
    for (const auto& sword : weapons->swordList) shown += sword->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(WeaponEquipControllerTest, ChangeWeaponLeavesExactlyThatSwordVisible) {
  BuildFighter();
  EXPECT_EQ(weapons->swordList.size(), Data::CacheInGame::Instance().SwordCollectionArr.data.size());
  EXPECT_TRUE(weapons->swordList[0]->activeSelf());

  weapons->ChangeWeapon(3);
  // The count matters as much as the index: it shows that the sword from the profile was hidden as
  // well.
  EXPECT_EQ(ShownSwords(), 1);
  EXPECT_TRUE(weapons->swordList[3]->activeSelf());

  weapons->ChangeWeapon(99);  // no such model: all hidden
  EXPECT_EQ(ShownSwords(), 0);
}

TEST_F(WeaponEquipControllerTest, TheBazookaReplacesTheEquippedSwordOnEnable) {
  BuildFighter();
  Data::CacheInGame::Instance().PlayerUseBazooka = true;
  // The flag was set after the fighter was built, so the controller has to be switched off and on
  // again for its enable step to see it.
  weapons->owner().SetActive(false);
  weapons->owner().SetActive(true);
  EXPECT_TRUE(weapons->bazookaObj->activeSelf());
  EXPECT_EQ(ShownSwords(), 0);
}

TEST_F(WeaponEquipControllerTest, NoSwordInTheProfileShowsNoneUntilOneIsEquipped) {
  // Must come before BuildFighter, as the profile is read while the fighter starts.
  UserLocalData::Instance().CurrentSword.reset();
  BuildFighter();
  EXPECT_EQ(ShownSwords(), 0);
  EXPECT_FALSE(weapons->bazookaObj->activeSelf());

  const auto& sword = Data::CacheInGame::Instance().SwordCollectionArr.data.at(2);
  UserLocalData::Instance().EquipSword(sword);
  // ChangeWeapon is given the row's WeaponID, and the check expects the id of row 2 to lead to
  // entry 2 of the sword list.
  weapons->ChangeWeapon(sword.WeaponID);
  EXPECT_TRUE(weapons->swordList[2]->activeSelf());
  EXPECT_EQ(ShownSwords(), 1);
}

}  // namespace
}  // namespace player_testing
