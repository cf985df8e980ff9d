/*
 * Checks the rig that carries the fight camera: it follows the player's anchor, turns with the
 * touch pad, zooms by pinch and level-up, and can widen the field of view with speed. Nothing
 * moves until the assign signal names a player, so most tests run a frame, assign, and run another
 * before they measure. Input reaches the rig through the pad and the pinch axis, a frame at a
 * time. The rig turns, its arm holds the distance, and the orbital camera's follow offset has to
 * match where the arm ends up.
 */
#include <any>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/pinch_axis.h"
#include "engine/ui/touch_pad.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/camera/camera_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::CameraHelper::CameraController;
using Utils::Pattern::Observer;
using SignalName = CommonData::ConstSignalName;

constexpr float kStartArm = -6.0f;

// The rig as the fight scene holds it, the player's fighter from its fight template, and scripted
// touch input: one axis unit per pixel, frames of 0.1 s so a full axis turns the rig 10 degrees a
// frame.
class FightCameraTest : public ::testing::Test {
 protected:
  FightCameraTest() : runtime({0.1, 0.02}) {
    engine::ConstructionScope scope;
    auto rigObject = GameObject::Create("CameraRig");
    auto arm = GameObject::Create("CameraArm");
    arm->transform().SetParent(rigObject->transform().Self<engine::Transform>(), false);
    arm->transform().set_localPosition({0.0f, 0.0f, kStartArm});

    auto orbitalObject = GameObject::Create("OrbitalCamera");
    orbital = orbitalObject->AddComponent<engine::VirtualCamera>();
    orbital->set_fieldOfView(80.0f);
    follow = orbitalObject->AddComponent<engine::OrbitalFollow>();
    // The orbital camera starts off and the plain one on, so the swap made on assignment can be
    // seen.
    orbitalObject->SetActive(false);
    plain = GameObject::Create("PlainCamera")->AddComponent<engine::VirtualCamera>();

    auto input = GameObject::Create("TouchInput");
    pad = input->AddComponent<engine::TouchPad>();
    pad->set_sensitivity(1.0f);
    pinch = input->AddComponent<engine::PinchAxis>();
    pinch->set_sensitivity(1.0f);

    rig = rigObject->AddComponent<CameraController>();
    // The rig's orbitalFollow is deliberately not set here; a test checks that the rig finds it on
    // the orbital camera.
    rig->touchpad = pad;
    rig->axisInputPinchGesture = pinch;
    rig->orbitalCamera = orbital;
    rig->plainCamera = plain;
    rig->cameraRotateOnYAxisTrans = arm->transform().Self<engine::Transform>();

    player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Fight(), glm::vec3(5.0f, 0.0f, 2.0f),
                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                 ->GetComponent<Gameplay::Character::Player::Player>();
  }

  void Assign() {
    // The player travels as the signal's payload. Sending the signal again makes the rig choose
    // its anchor anew, as after a revive.
    Observer::Instance().Notify(SignalName::AssignPlayerSignal, std::any(Signals::AssignPlayerSignal{player}));
  }
  void LevelUp(float scale) {
    Observer::Instance().Notify(SignalName::ScaleCamByLevelUpSignal,
                                std::any(Signals::ScaleCamByLevelUpSignal{scale}));
  }

  // Each frame the pad moves by (dx, dy) pixels.
  void Drag(float dx, float dy, int frames) {
    // padAt is kept between drags, so a new press starts where the last one ended and adds no jump
    // of its own.
    pad->OnPointerDown({0, padAt});
    for (int i = 0; i < frames; ++i) {
      padAt += glm::vec2(dx, dy);
      pad->OnDrag({0, padAt});
      // One frame per move makes each move the input of exactly one frame: 3 pixels turn the rig
      // by 30 degrees.
      runtime.Step();
    }
    pad->OnPointerUp({0, padAt});
  }
  // Each frame the two fingers spread by `spread` pixels (negative: they close).
  void Pinch(float spread, int frames) {
    // The first finger stays at the origin, so the x of the second is the gap. A pinch takes two
    // frames more than asked for, one after the fingers land and one after they lift, which
    // matters when a zoom is being timed.
    float gap = 100.0f;
    pinch->OnPointerDown({1, {0.0f, 0.0f}});
    pinch->OnPointerDown({2, {gap, 0.0f}});
    runtime.Step();
    for (int i = 0; i < frames; ++i) {
      gap += spread;
      pinch->OnDrag({2, {gap, 0.0f}});
      runtime.Step();
    }
    pinch->OnPointerUp({1, {0.0f, 0.0f}});
    pinch->OnPointerUp({2, {gap, 0.0f}});
    runtime.Step();
  }

  float ArmZ() const { return rig->cameraRotateOnYAxisTrans->localPosition().z; }
  // Euler angles read from 0 to 360, so a pitch of -75 comes back as 285.
  float Pitch() const { return rig->transform().localEulerAngles().x; }
  float Yaw() const { return rig->transform().localEulerAngles().y; }

  // Declared first, so the runtime is built before the references below and outlives them.
  engine::Runtime runtime;
  Ref<CameraController> rig;
  Ref<engine::VirtualCamera> orbital;
  Ref<engine::OrbitalFollow> follow;
  Ref<engine::VirtualCamera> plain;
  Ref<engine::TouchPad> pad;
  Ref<engine::PinchAxis> pinch;
  Ref<Gameplay::Character::Player::Player> player;
  glm::vec2 padAt{0.0f};
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(FightCameraTest, IdleUntilAssignedThenSwitchesCamerasAndFollowsTheAnchor) {
  runtime.Step();
  Drag(1.0f, 0.0f, 3);
  ExpectNear(rig->transform().position(), {0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);

  Assign();
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  EXPECT_TRUE(orbital->gameObject()->activeSelf());
  EXPECT_EQ(rig->orbitalFollow.get(), follow.get());
  player->transform().set_position({-3.0f, 0.0f, 4.0f});
  runtime.Step();
  const glm::vec3 anchor = player->playerCameraRoot->position();
  EXPECT_NEAR(anchor.x, -3.0f, 1e-4f);
  EXPECT_NEAR(anchor.z, 4.0f, 1e-4f);
  ExpectNear(rig->transform().position(), anchor);
  // The orbital camera sits on the arm, here straight behind the anchor.
  ExpectNear(follow->followOffset(), {0.0f, 0.0f, kStartArm});
}

TEST_F(FightCameraTest, ReviveWithTheBazookaMovesToTheBazookaAnchor) {
  runtime.Step();
  Assign();
  // The flag is looked at when a player is assigned, so it has to be set before the second signal.
  Data::CacheInGame::Instance().PlayerUseBazooka = true;
  Assign();
  runtime.Step();
  ExpectNear(rig->transform().position(), player->bazookaCameraRoot->position());
}

TEST_F(FightCameraTest, NoPlayerOrAFallenAnchorStopsTheRigWhereItIs) {
  struct Case {
    const char* name;
    bool destroyPlayer;
  };
  // The order matters: the first case leaves the player alive for the second to assign again, and
  // the destroyed player has to come last.
  for (const Case& c : {Case{"signal without payload", false}, Case{"player destroyed", true}}) {
    SCOPED_TRACE(c.name);
    runtime.Step();
    Assign();
    runtime.Step();
    const glm::vec3 stopped = rig->transform().position();
    if (c.destroyPlayer) {
      engine::Destroy(player->gameObject());
      runtime.Step();  // destroys are done at the frame's end
    } else {
      Observer::Instance().Notify(SignalName::AssignPlayerSignal);
      // Moving the player away shows that the rig has let go of him; without the move it would
      // stay put either way.
      player->transform().set_position({9.0f, 0.0f, 9.0f});
    }
    Drag(1.0f, 1.0f, 3);
    ExpectNear(rig->transform().position(), stopped);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
  }
}

TEST_F(FightCameraTest, DraggingTurnsTheRigAndPitchStopsSeventyFiveDegreesFromTheHorizontal) {
  runtime.Step();
  Assign();
  runtime.Step();
  // 3 pixels by 10 degrees by 2 frames gives 60.
  Drag(3.0f, 0.0f, 2);
  EXPECT_NEAR(Yaw(), 60.0f, 1e-3f);

  // This asks for 120 degrees and the drag back below for -320, so both run into their limit, 75
  // and -75.
  Drag(0.0f, 2.0f, 6);
  EXPECT_NEAR(Pitch(), 75.0f, 1e-3f);
  const float s = std::sin(glm::radians(75.0f));
  const float c = std::cos(glm::radians(75.0f));
  // The arm swings with the rig; the follow offset tracks it.
  EXPECT_NEAR(glm::length(follow->followOffset()), 6.0f, 1e-4f);
  EXPECT_NEAR(std::abs(follow->followOffset().y), 6.0f * s, 1e-4f);
  EXPECT_NEAR(glm::length(glm::vec2(follow->followOffset().x, follow->followOffset().z)), 6.0f * c, 1e-4f);

  Drag(0.0f, -2.0f, 16);
  EXPECT_NEAR(Pitch(), 285.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), 60.0f, 1e-3f);
}

TEST_F(FightCameraTest, WithoutATouchPadTheCameraStillSitsOnTheArm) {
  rig->touchpad = {};
  rig->transform().set_localEulerAngles({30.0f, 90.0f, 0.0f});
  // Zeroed so that a correct offset can only have been written by the rig.
  follow->set_followOffset({0.0f, 0.0f, 0.0f});
  runtime.Step();
  Assign();
  runtime.Step();
  // The arm 6 units behind a rig pitched 30 degrees and turned 90: up and off along -x.
  ExpectNear(follow->followOffset(), {-6.0f * std::cos(glm::radians(30.0f)), 6.0f * std::sin(glm::radians(30.0f)), 0.0f});
}

TEST_F(FightCameraTest, PinchMovesTheArmWithinItsLimitsTimesTheLevelScale) {
  runtime.Step();
  Assign();
  LevelUp(1.5f);
  // 3.2 seconds, just past the three that the level-up zoom takes; pinches have no effect before
  // it ends.
  runtime.RunFrames(32);
  ASSERT_FALSE(rig->isSmoothZoom);
  struct Case {
    float spread;
    int frames;
    float expectedArm;
  };
  // The limits apply before the scale. From -6, a spread of 2 gives -4, then ten frames of closing
  // stop at -12, and ten of opening stop at -1; each is then multiplied by 1.5.
  for (const Case& c : {Case{2.0f, 1, -4.0f * 1.5f}, Case{-3.0f, 10, -12.0f * 1.5f}, Case{4.0f, 10, -1.0f * 1.5f}}) {
    SCOPED_TRACE(c.spread);
    Pinch(c.spread, c.frames);
    EXPECT_NEAR(ArmZ(), c.expectedArm, 1e-4f);
    EXPECT_NEAR(follow->followOffset().z, c.expectedArm, 1e-4f);
  }
}

TEST_F(FightCameraTest, LevelUpMovesTheArmLinearlyOverThreeSecondsAndHoldsPinchesMeanwhile) {
  runtime.Step();
  Assign();
  runtime.Step();
  LevelUp(1.5f);
  EXPECT_FLOAT_EQ(rig->scaleCamByLevelUp, 1.5f);
  // After 1.5 of 3 seconds the arm is halfway from -6 to -9.
  runtime.RunFrames(15);
  EXPECT_NEAR(ArmZ(), -7.5f, 1e-3f);

  Pinch(2.0f, 3);  // 5 frames
  // Twenty frames make 2 seconds, two thirds of the way; the pinch has added only its time.
  EXPECT_NEAR(ArmZ(), -8.0f, 1e-3f);
  Drag(1.0f, 0.0f, 2);
  EXPECT_NEAR(Yaw(), 20.0f, 1e-3f);
  runtime.RunFrames(9);
  EXPECT_NEAR(ArmZ(), -9.0f, 1e-4f);
  EXPECT_FALSE(rig->isSmoothZoom);
  // The unscaled distance is still the starting one, so the held pinch was dropped and not saved
  // up for later.
  EXPECT_FLOAT_EQ(rig->tempCamOffset, kStartArm);

  Pinch(1.0f, 1);
  EXPECT_NEAR(ArmZ(), -5.0f * 1.5f, 1e-4f);
}

TEST_F(FightCameraTest, ALevelUpDuringAZoomRunsBesideItAndTheFirstToFinishReleasesPinches) {
  runtime.Step();
  Assign();
  runtime.Step();
  LevelUp(1.5f);
  runtime.RunFrames(10);
  // The second zoom starts from the new scale, not from where the arm is.
  LevelUp(2.0f);
  // The first zoom has now run 31 frames and clears the flag, while the second is at 2.1 of 3
  // seconds: 1.5 + 0.5 * 0.7 = 1.85.
  runtime.RunFrames(21);
  EXPECT_FALSE(rig->isSmoothZoom);
  EXPECT_NEAR(ArmZ(), kStartArm * 1.85f, 1e-3f);
  runtime.RunFrames(10);
  EXPECT_NEAR(ArmZ(), kStartArm * 2.0f, 1e-4f);
}

TEST_F(FightCameraTest, FieldOfViewFollowsTheTrackedBodyOnlyWhenSwitchedOn) {
  auto body = GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
  // Gravity would add to the speed that the field of view is computed from.
  body->set_useGravity(false);
  rig->playerRigidbody = body;
  runtime.Step();
  Assign();
  for (bool useFov : {false, true}) {
    SCOPED_TRACE(useFov);
    rig->useFov = useFov;
    // Reset for each round, so the second starts from the same angle as the first.
    orbital->set_fieldOfView(80.0f);
    for (int i = 0; i < 10; ++i) {
      body->set_velocity({0.0f, 0.0f, 10.0f});
      runtime.Step();
    }
    EXPECT_NEAR(orbital->fieldOfView(), useFov ? 110.0f : 80.0f, 1e-4f);
  }
}

TEST_F(FightCameraTest, LevelUpSignalWithoutPayloadChangesNothing) {
  runtime.Step();
  Assign();
  Observer::Instance().Notify(SignalName::ScaleCamByLevelUpSignal);
  runtime.RunFrames(3);
  EXPECT_FLOAT_EQ(rig->scaleCamByLevelUp, 1.0f);
  EXPECT_FALSE(rig->isSmoothZoom);
  EXPECT_NEAR(ArmZ(), kStartArm, 1e-4f);
}

TEST_F(FightCameraTest, FieldOfViewHeadsForTheSpeedsTargetByBoundedSteps) {
  struct Case {
    float startFov;
    float speed;
    int frames;
    float expectedFov;
  };
  // The target rises evenly from 80 at speed 3 to 110 at speed 10, so 6.5 gives 95. A step is at
  // most 3 degrees: nine steps from 80 reach 107 and the tenth lands on 110.
  const Case cases[] = {
      {80.0f, 10.0f, 1, 83.0f},       // far off: the largest step
      {80.0f, 10.0f, 9, 107.0f},
      {80.0f, 10.0f, 10, 110.0f},     // lands in the tenth frame
      {80.0f, 25.0f, 10, 110.0f},     // full above the top speed
      {100.0f, 3.0f, 1, 97.0f},       // at or below the start speed: back to 80
      {100.0f, 0.0f, 7, 80.0f},
      {92.5f, 6.5f, 1, 95.0f},        // halfway: 95, within 3 so it lands
      {95.5f, 6.5f, 1, 95.0f},        // 0.5 off: a step of 1.6 lands too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startFov << " at speed " << c.speed);
    orbital->set_fieldOfView(c.startFov);
    // Called directly and without running frames, so one call stands for one frame's step.
    for (int i = 0; i < c.frames; ++i) rig->SetFOVBySpeed(c.speed);
    EXPECT_NEAR(orbital->fieldOfView(), c.expectedFov, 1e-4f);
  }
}

}  // namespace
