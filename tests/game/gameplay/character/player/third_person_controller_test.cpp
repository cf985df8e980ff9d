/*
 * Checks how the stick value becomes movement, facing and animator values during a fight. Tests
 * write the stick into the player's input component, step the arena and read the transform and the
 * animator back. The start signal sent in the set-up is needed, because the locomotion is switched
 * off until the fight begins.
 */
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/player_input.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "tests/game/gameplay/character/player_arena_fixture.h"

namespace player_testing {
namespace {

using engine::Ref;
using Gameplay::Character::Player::ThirdPersonController;

// The player's locomotion in a running fight.
class ThirdPersonControllerTest : public PlayerArenaTest {
 protected:
  void SetUp() override {
    BuildArena();
    player = SpawnPlayer();
    locomotion = player->thirdPersonController;
    input = locomotion->input;
    Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::StartFightSignal);
  }

  float Speed() const { return player->animatorHelper->currentAnimator->GetFloat("Speed"); }
  float MotionSpeed() const { return player->animatorHelper->currentAnimator->GetFloat("MotionSpeed"); }
  glm::vec3 Position() const { return player->transform().position(); }
  // The same heading can be written as 270 or -90 degrees, so turned headings are compared through
  // DeltaAngle.
  float Yaw() const { return player->transform().eulerAngles().y; }

  Ref<Gameplay::Character::Player::Player> player;
  Ref<ThirdPersonController> locomotion;
  Ref<engine::PlayerInput> input;
};

TEST_F(ThirdPersonControllerTest, AtRestNothingMovesAndSpeedIsExactlyZero) {
  const glm::vec3 start = Position();
  RunFor(0.5);
  // Only x and z are compared; the height is left to gravity and the floor.
  EXPECT_NEAR(Position().x, start.x, 1e-4f);
  EXPECT_NEAR(Position().z, start.z, 1e-4f);
  EXPECT_EQ(Speed(), 0.0f);
  EXPECT_EQ(MotionSpeed(), 1.0f);
}

TEST_F(ThirdPersonControllerTest, TheStickMovesTheFighterAtMoveSpeedInTheCamerasFrameAndTurnsIt) {
  EXPECT_FLOAT_EQ(locomotion->MoveSpeed, 4.0f);  // speed stat 100 at scale 1
  input->set_move({0.0f, 1.0f});
  RunFor(1.0);  // eased in by now
  EXPECT_FLOAT_EQ(locomotion->speed(), 4.0f);
  const glm::vec3 before = Position();
  // The distance is taken over this second alone, because the one before includes the easing in: 4
  // units per second for 1 s gives 4.
  RunFor(1.0);
  const glm::vec3 moved = Position() - before;
  EXPECT_NEAR(moved.z, 4.0f, 0.1f);  // the camera looks down +z
  EXPECT_NEAR(moved.x, 0.0f, 0.01f);
  EXPECT_GT(Speed(), 0.0f);
  EXPECT_EQ(MotionSpeed(), 1.0f);

  // Half a tilt to the right: half the speed, facing +x.
  input->set_move({0.5f, 0.0f});
  RunFor(1.0);
  // Tilt times full speed, 0.5 x 4 = 2; the animator's MotionSpeed carries the tilt itself.
  EXPECT_FLOAT_EQ(locomotion->speed(), 2.0f);
  EXPECT_NEAR(engine::math::DeltaAngle(Yaw(), 90.0f), 0.0f, 0.5f);
  EXPECT_FLOAT_EQ(MotionSpeed(), 0.5f);

  input->set_move({0.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(Speed(), 0.0f);  // at once, so a swing now uses the full body
}

TEST_F(ThirdPersonControllerTest, TheStickFollowsTheCamerasYaw) {
  // Yaw -90 makes the camera look along -x. The 40 degrees of pitch must not leak into the
  // movement, which follows the yaw only.
  engine::Camera::main()->transform().set_rotation(engine::math::Euler(40.0f, -90.0f, 0.0f));
  input->set_move({0.0f, 1.0f});
  RunFor(1.0);
  // A loose bound: at most 4 units are possible in this second, and the easing in takes some of
  // them.
  EXPECT_LT(Position().x, -2.0f);
  EXPECT_NEAR(Position().z, 0.0f, 0.05f);
  EXPECT_NEAR(engine::math::DeltaAngle(Yaw(), -90.0f), 0.0f, 0.5f);
}

TEST_F(ThirdPersonControllerTest, GravityBringsAFighterDownToTheFloor) {
  player->transform().set_position({0.0f, 3.0f, 0.0f});
  RunFor(1.5);
  // The 1.5 s cover both the fall of three units and the settling on the floor.
  EXPECT_NEAR(Position().y, 0.0f, 0.1f);
  EXPECT_TRUE(locomotion->controller->isGrounded());
}

TEST_F(ThirdPersonControllerTest, SwitchedOffItNeitherMovesNorTurns) {
  input->set_move({1.0f, 0.0f});
  // The stick stays tilted, so only the switch can keep the fighter still.
  locomotion->set_enabled(false);
  const glm::vec3 start = Position();
  RunFor(0.5);
  // Exact equality: with the component off nothing may write the position, not even a small pull
  // downward.
  EXPECT_EQ(Position(), start);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace player_testing
