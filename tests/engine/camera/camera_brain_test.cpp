/*
 * Checks where the brain places the main camera, depending on which virtual camera is active and
 * how that one is positioned. Virtual cameras stand still or orbit a target; the brain picks one
 * by priority, then by the latest enabling, and cuts or blends the main camera to its position and
 * field of view. The tests change virtual cameras or the target, run frames and read the result
 * from the main object.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace {

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Moves its object by a fixed step every Update, as a fighter would.
class Walker : public engine::Component {
 public:
  explicit Walker(glm::vec3 step) : step_(step) {}
  // World space keeps the walking direction fixed when a test rotates the object.
  void Update() override { transform().Translate(step_, engine::Space::World); }

 private:
  glm::vec3 step_;
};

class CameraBrainTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // These initialisers run in declaration order: the runtime must exist before the object is
  // created, and the object before its components are looked up.
  engine::Ref<engine::GameObject> mainObject = MakeMainCamera();
  engine::Ref<engine::Camera> camera = mainObject->GetComponent<engine::Camera>();
  engine::Ref<engine::CameraBrain> brain = mainObject->GetComponent<engine::CameraBrain>();
  engine::Ref<engine::GameObject> fighter = engine::GameObject::Create("Fighter");

  static engine::Ref<engine::GameObject> MakeMainCamera() {
    auto object = engine::GameObject::Create("Main Camera");
    object->set_tag(engine::Camera::kMainCameraTag);
    object->AddComponent<engine::Camera>();
    object->AddComponent<engine::CameraBrain>();
    return object;
  }

  // A virtual camera standing still at `position`, looking along +z.
  engine::Ref<engine::VirtualCamera> Fixed(const char* name, glm::vec3 position, float fieldOfView = 60.0f) {
    auto object = engine::GameObject::Create(name);
    object->transform().set_position(position);
    auto virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->set_fieldOfView(fieldOfView);
    return virtualCamera;
  }

  // The virtual camera both follows and looks at the fighter. The follow component is returned; a
  // test reaches the virtual camera through GetComponent.
  engine::Ref<engine::OrbitalFollow> Orbital(glm::vec3 offset) {
    auto object = engine::GameObject::Create("Orbital");
    auto virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->set_follow(fighter->transformRef());
    virtualCamera->set_lookAt(fighter->transformRef());
    auto body = object->AddComponent<engine::OrbitalFollow>();
    body->set_followOffset(offset);
    return body;
  }
};

TEST_F(CameraBrainTest, FollowsTheMostRecentlyEnabledOfEqualPriority) {
  auto plain = Fixed("Plain", {0, 5, 0}, 50.0f);
  auto other = Fixed("Other", {0, 9, 0}, 70.0f);
  runtime.Step();
  EXPECT_TRUE(brain->activeVirtualCamera() == other);
  ExpectVec(mainObject->transform().position(), {0, 9, 0});
  EXPECT_EQ(camera->fieldOfView(), 70.0f);

  plain->set_enabled(false);
  plain->set_enabled(true);  // enabled again: now the most recent
  runtime.Step();
  EXPECT_TRUE(brain->activeVirtualCamera() == plain);
  ExpectVec(mainObject->transform().position(), {0, 5, 0});
  EXPECT_EQ(camera->fieldOfView(), 50.0f);

  plain->owner().SetActive(false);  // an inactive object does not count
  runtime.Step();
  EXPECT_TRUE(brain->activeVirtualCamera() == other);

  // Priority comes before recency.
  other->set_priority(5);
  // Reactivation makes this camera the most recent again, yet its priority of 1 loses to 5.
  plain->owner().SetActive(true);
  plain->set_priority(1);
  runtime.Step();
  EXPECT_TRUE(brain->activeVirtualCamera() == other);

  other->set_enabled(false);
  plain->set_enabled(false);
  runtime.Step();
  EXPECT_FALSE(brain->activeVirtualCamera());
  ExpectVec(mainObject->transform().position(), {0, 9, 0});  // stays where it was
}

TEST_F(CameraBrainTest, OrbitalFollowSitsAtTheWorldOffsetAndLooksAtTheTarget) {
  fighter->transform().set_position({1, 0, 2});
  fighter->AddComponent<Walker>(glm::vec3(0.5f, 0, 0));
  auto body = Orbital({0, 3, -4});
  body->GetComponent<engine::VirtualCamera>()->set_fieldOfView(80.0f);

  runtime.Step();  // the fighter walked in Update; the camera follows in the same frame
  // The fighter went from x 1 to 1.5; adding the offset gives (1.5, 0 + 3, 2 - 4). The view back
  // to the target is the reversed offset, (0, -3, 4).
  ExpectVec(mainObject->transform().position(), {1.5f, 3, -2});
  ExpectVec(mainObject->transform().forward(), glm::normalize(glm::vec3(0, -3, 4)));
  EXPECT_EQ(camera->fieldOfView(), 80.0f);

  // The offset is in world space: turning the fighter does not move the camera.
  fighter->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  body->set_followOffset({0, 1, -6});
  runtime.Step();
  ExpectVec(mainObject->transform().position(), {2, 1, -4});

  // An orbit yaw of 90 degrees turns the offset about the world up axis: -z becomes -x.
  body->set_orbitYaw(90.0f);
  runtime.Step();
  // The third step puts the fighter at x 2.5, z 2, and the offset (0, 1, -6) has become (-6, 1,
  // 0).
  ExpectVec(mainObject->transform().position(), {2.5f - 6.0f, 1, 2});
  ExpectVec(mainObject->transform().forward(), glm::normalize(glm::vec3(6, -1, 0)));
}

TEST_F(CameraBrainTest, DampedFollowClosesTheGapExponentiallyAfterAnExactStart) {
  auto body = Orbital({0, 0, -5});
  body->set_damping(0.5f);
  runtime.Step();
  ExpectVec(mainObject->transform().position(), {0, 0, -5});  // the first frame snaps

  fighter->transform().set_position({10, 0, 0});
  runtime.Step();
  // Share of the gap left after one frame of 1/60 s with damping 0.5: e^(-0.033), about 0.967, so
  // the camera covers roughly 0.33 of the 10 units.
  float kept = std::exp(-(1.0f / 60.0f) / 0.5f);
  ExpectVec(mainObject->transform().position(), {10.0f - 10.0f * kept, 0, -5});
  // 600 frames are 10 s, twenty times the damping value, so what remains of the gap is negligible.
  runtime.RunFrames(600);
  ExpectVec(mainObject->transform().position(), {10, 0, -5}, 1e-3f);
}

TEST_F(CameraBrainTest, BlendEasesToTheNewCameraOverTheBlendTime) {
  brain->set_defaultBlend(0.5f);
  auto first = Fixed("First", {0, 0, 0}, 60.0f);
  runtime.Step();  // nothing to blend from: a cut
  EXPECT_FALSE(brain->isBlending());

  Fixed("Second", {0, 12, 0}, 90.0f);
  runtime.RunFrames(15);  // 0.25 s: halfway, where the ease is exactly one half
  EXPECT_TRUE(brain->isBlending());
  // Half of 12 is 6, and midway between 60 and 90 degrees is 75.
  ExpectVec(mainObject->transform().position(), {0, 6, 0});
  EXPECT_NEAR(camera->fieldOfView(), 75.0f, 1e-3f);
  runtime.RunFrames(15);
  EXPECT_FALSE(brain->isBlending());
  ExpectVec(mainObject->transform().position(), {0, 12, 0});

  // With a blend time of 0 the switch completes in one step. Enabling the first camera again makes
  // it the most recent.
  brain->set_defaultBlend(0.0f);
  first->set_enabled(false);
  first->set_enabled(true);
  runtime.Step();
  ExpectVec(mainObject->transform().position(), {0, 0, 0});
}

TEST_F(CameraBrainTest, InstantiatedRigFollowsItsOwnTarget) {
  auto rig = engine::GameObject::Create("Rig");
  auto anchor = engine::GameObject::Create("Anchor", rig->transformRef());
  auto orbital = engine::GameObject::Create("Orbital", rig->transformRef());
  auto virtualCamera = orbital->AddComponent<engine::VirtualCamera>();
  virtualCamera->set_follow(anchor->transformRef());
  orbital->AddComponent<engine::OrbitalFollow>()->set_followOffset({0, 2, -3});

  // glm::quat takes w first, so this is the identity rotation.
  engine::Instantiate(rig, glm::vec3(20, 0, 0), glm::quat(1, 0, 0, 0));
  // Leaves the copy's virtual camera as the one to choose. If the copy still followed the original
  // anchor, the camera would end up at (0, 2, -3) instead of (20, 2, -3).
  rig->SetActive(false);
  runtime.Step();
  ExpectVec(mainObject->transform().position(), {20, 2, -3});
}

}  // namespace
