/*
 * Steps a fight runtime frame by frame to check how an experience crystal is taken, hidden and
 * shown again, and how scatterers place copies of it on free ground. The first fixture stands a
 * crystal on a fighter and lets the physics steps deliver the touch; the second adds a ground
 * patch and a controller whose children are the placed copies. Both share the log capture, so an
 * error logged during a test fails it at tear-down.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/crystals/exp_crystal.h"
#include "game/gameplay/arena/crystals/exp_crystal_template.h"
#include "game/gameplay/arena/crystals/exp_crystal_spawn_controller.h"
#include "game/gameplay/arena/items/spawn_item_helper.h"
#include "tests/game/gameplay/character/fight_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Gameplay::Item::SpawnItemHelper;
using Gameplay::Item::Crystal::ExpCrystal;

const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

class ExpCrystalTest : public fight_fixture::FightFixture {
 protected:
  ExpCrystalTest() { engine::Layers::Define("Ground"); }

  // A crystal around the fighter's body, touched on the next physics step.
  Ref<ExpCrystal> CrystalOn(const fight_fixture::Fighter& fighter) {
    const glm::vec3 at = fighter.object->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    return engine::Instantiate(Gameplay::Item::Crystal::ExpCrystalTemplate::Crystal(), at, kNoRotation)->GetComponent<ExpCrystal>();
  }
  // Frames until pred holds (at most `frames`); the game time then.
  template <class Pred>
  double TimeWhen(Pred pred, int frames = 1200) {
    // The condition is tested before each step, so one that already holds costs no frame. 1200
    // frames are 20 seconds at 60 a second, which leaves room past a crystal's 15-second wait. On
    // a timeout the expectation fails, but the time is still returned and the caller runs on.
    for (int i = 0; i < frames && !pred(); ++i) runtime.Step();
    EXPECT_TRUE(pred());
    return runtime.time().time;
  }

  void TearDown() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  engine::ScopedRandom random;
  testing_support::LogCapture log;
};

struct TouchCase {
  const char* name;
  bool isPlayer;
  int exp;
  int sounds;
};

TEST_F(ExpCrystalTest, TouchGivesThePlayerTwoWithASoundAndABotFourSilently) {
  for (const TouchCase& c : {TouchCase{"player", true, 2, 1},
                             TouchCase{"bot", false, 4, 0}}) {
    SCOPED_TRACE(c.name);
    const auto& fighter = c.isPlayer ? player : bots[0];
    // Both cases share one runtime, so experience and sound plays are compared as differences: the
    // player's sound is already counted when the bot's turn comes.
    const int expBefore = fighter.level->Exp;
    const int soundsBefore = SoundPlays(CommonData::ConstSfxName::SfxEatItem);
    auto crystal = CrystalOn(fighter);
    runtime.RunFrames(3);
    EXPECT_EQ(fighter.level->Exp - expBefore, c.exp);
    EXPECT_EQ(SoundPlays(CommonData::ConstSfxName::SfxEatItem) - soundsBefore, c.sounds);
    EXPECT_TRUE(crystal->touchVfx->activeSelf());
    EXPECT_FALSE(crystal->crystalVisualObj->activeSelf());
    EXPECT_FALSE(crystal->collider->enabled());
    engine::Destroy(crystal->gameObject());
    runtime.Step();
  }
}

TEST_F(ExpCrystalTest, AFighterThatStoppedTakingExperienceStillHidesTheCrystal) {
  // Exp has to stay at 0 while the crystal still hides: being used up doesn't depend on the
  // fighter gaining anything.
  bots[0].level->canNotTakeExp = true;
  auto crystal = CrystalOn(bots[0]);
  runtime.RunFrames(3);
  EXPECT_EQ(bots[0].level->Exp, 0);
  EXPECT_FALSE(crystal->crystalVisualObj->activeSelf());
}

TEST_F(ExpCrystalTest, AHiddenCrystalGivesNothingAndShowsAgainFifteenSecondsLater) {
  auto crystal = CrystalOn(bots[0]);
  const double takenAt = TimeWhen([&] { return bots[0].level->Exp > 0; });
  // Moved onto the other bot while hidden: its volume is off, so nobody takes it.
  crystal->transform().set_position(bots[1].object->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
  double shownAt = 0.0;
  bool shownWithEffect = false;
  // A shownAt of 0.0 means not shown yet. If the crystal stays hidden for all 1200 frames, it is
  // still 0.0 and the check against 15 seconds fails.
  for (int i = 0; i < 1200 && shownAt == 0.0; ++i) {
    runtime.Step();
    if (crystal->crystalVisualObj->activeSelf()) {
      shownAt = runtime.time().time;
      shownWithEffect = crystal->touchVfx->activeSelf();
    }
  }
  EXPECT_EQ(bots[1].level->Exp, 0);
  EXPECT_NEAR(shownAt - takenAt, 15.0, 1.0 / 60.0 + 1e-6);
  // The effect hides first; the crystal shows at the end of that frame.
  EXPECT_FALSE(shownWithEffect);
  EXPECT_TRUE(crystal->collider->enabled());
  // Shown again, it is taken by the bot standing in it.
  runtime.RunFrames(2);
  EXPECT_EQ(bots[1].level->Exp, 4);
}

TEST_F(ExpCrystalTest, ACrystalWhoseEffectIsGoneStaysHidden) {
  auto crystal = CrystalOn(bots[0]);
  runtime.RunFrames(3);
  engine::Destroy(crystal->touchVfx);
  // 905 frames run past the 15 seconds, so a crystal with its effect intact would be back by now.
  runtime.RunFrames(15 * 60 + 5);
  EXPECT_FALSE(crystal->crystalVisualObj->activeSelf());
  EXPECT_FALSE(crystal->collider->enabled());
}

// The patch is 4 by 4 around x and z 10, so it reaches from 8 to 12 with its top at y 1, while a
// circle of radius 3 reaches from 7 to 13. Spots in the circle can therefore miss the ground.
class CrystalScatterTest : public ExpCrystalTest {
 protected:
  static constexpr glm::vec3 kCircleCenter{10.0f, 1.5f, 10.0f};

  CrystalScatterTest() {
    // A raised ground patch under the circle; the floor around it is not ground.
    auto ground = GameObject::Create("GroundPatch");
    ground->set_layer("Ground");
    ground->AddComponent<engine::BoxCollider>(glm::vec3(10.0f, 0.5f, 10.0f), glm::vec3(4.0f, 1.0f, 4.0f));
    controllerObject = GameObject::Create("Crystals");
    engine::Layers::Define("Obstacle");
  }

  Ref<SpawnItemHelper> AddScatterer(const glm::vec3& center, int quantity) {
    auto helper = GameObject::Create("Scatterer")->AddComponent<SpawnItemHelper>();
    helper->transform().set_position(center);
    helper->spawnLayer = engine::Layers::GetMask({"Default", "Ground"});
    helper->spawnRadius = 3.0f;
    helper->itemObj = Gameplay::Item::Crystal::ExpCrystalTemplate::Crystal();
    helper->quantity = quantity;
    helper->hitLayerMask = engine::Layers::GetMask({"Obstacle"});
    return helper;
  }
  void StartController(std::vector<Ref<SpawnItemHelper>> helpers) {
    auto controller = controllerObject->AddComponent<Gameplay::Level::ExpCrystalSpawnController>();
    // The helpers are set after the component is added but before the next step, where the
    // scattering begins.
    controller->spawnItemHelpers = std::move(helpers);
  }
  int Placed() const { return controllerObject->transform().childCount(); }

  Ref<GameObject> controllerObject;
};

TEST_F(CrystalScatterTest, CopiesStandAtTheCircleHeightOneAFrameUnderTheController) {
  // Each scripted point is scaled by the radius 3 and added to the center's x and z: {0.5, 0}
  // gives x 10 + 1.5 = 11.5, and {0, -0.5} gives z 10 - 1.5 = 8.5. The height stays 1.5.
  random.generator().ScriptPoints({{0.5f, 0.0f}, {0.0f, -0.5f}, {-0.5f, 0.5f}});
  StartController({AddScatterer(kCircleCenter, 3)});
  // The first copy at start, the next at the end of that frame, then one a frame.
  runtime.Step();
  EXPECT_EQ(Placed(), 2);
  runtime.RunFrames(3);
  ASSERT_EQ(Placed(), 3);
  const std::vector<glm::vec3> expected = {{11.5f, 1.5f, 10.0f}, {10.0f, 1.5f, 8.5f}, {8.5f, 1.5f, 11.5f}};
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 at = controllerObject->transform().GetChild(i)->position();
    EXPECT_NEAR(glm::distance(at, expected[static_cast<std::size_t>(i)]), 0.0f, 1e-4f) << i;
  }
}

// With radius 3, -0.7 gives 10 - 2.1 = 7.9 and 0.7 gives 12.1, both just off the patch, which ends
// at 8 and 12. The point {0.5, 0} lands at x 11.5, inside the rock. Only the last one, at z 11.5,
// is on free ground.
TEST_F(CrystalScatterTest, SpotsOffTheGroundOrNearAnObstacleAreTriedAgainFiveTimesAtMost) {
  auto obstacle = GameObject::Create("Rock");
  obstacle->set_layer("Obstacle");
  obstacle->AddComponent<engine::BoxCollider>(glm::vec3(11.5f, 1.5f, 10.0f), glm::vec3(0.5f, 0.5f, 0.5f));
  // Off the patch, on the rock, off, on, then clear: the fifth try places the copy.
  random.generator().ScriptPoints({{-0.7f, -0.7f}, {0.5f, 0.0f}, {0.7f, 0.7f}, {0.5f, 0.0f}, {0.0f, 0.5f}});
  StartController({AddScatterer(kCircleCenter, 1)});
  runtime.RunFrames(2);
  ASSERT_EQ(Placed(), 1);
  EXPECT_NEAR(glm::distance(controllerObject->transform().GetChild(0)->position(), glm::vec3(10.0f, 1.5f, 11.5f)),
              0.0f, 1e-4f);
}

TEST_F(CrystalScatterTest, ACircleWithNoFreeGroundPlacesNothing) {
  // One circle over plain floor, one covered by an obstacle; both scatterers end at once.
  auto cover = GameObject::Create("Cover");
  cover->set_layer("Obstacle");
  // The cover reaches from 6 to 14 on x and z, past the circle's 7 to 13, so no random point
  // escapes it and none needs scripting.
  cover->AddComponent<engine::BoxCollider>(kCircleCenter, glm::vec3(8.0f, 1.0f, 8.0f));
  auto overFloor = AddScatterer({-10.0f, 1.5f, -10.0f}, 10);
  auto covered = AddScatterer(kCircleCenter, 10);
  StartController({overFloor, covered});
  runtime.RunFrames(3);
  EXPECT_EQ(Placed(), 0);
  // The check looks at the position it is given, not at the scatterer's own circle, so one helper
  // can answer for both spots.
  EXPECT_TRUE(overFloor->GroundCheckRaycast({10.0f, 1.5f, 10.0f}));
  EXPECT_FALSE(overFloor->GroundCheckRaycast({-10.0f, 1.5f, -10.0f}));
}

}  // namespace
